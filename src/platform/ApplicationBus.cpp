#include "ApplicationBus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMetaType>
#include <QStringList>

namespace platform {
namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");
// The action of ours that carries a later launch's command line: its one
// parameter is the text. A plain launch calls Activate.
const QString kCommandLineAction = QStringLiteral("command-line");

// A first process that is still starting answers once its window is open;
// one that does not answer in this time is hung, and the launch runs alone
// rather than wait with it.
constexpr int kAnswerTimeoutMs = 5000;

// The desktop's convention: "com.example.App" answers at "/com/example/App".
QString objectPath(const QString& busName)
{
    QString path = QLatin1Char('/') + busName;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

bool handOver(const QDBusConnection& bus, const QString& busName, const QString& commandLine)
{
    const QVariantMap platformData;
    const bool plain = commandLine.isEmpty();
    QDBusMessage call = QDBusMessage::createMethodCall(busName, objectPath(busName), kInterface,
                                                       plain ? QStringLiteral("Activate")
                                                             : QStringLiteral("ActivateAction"));
    if (plain)
        call.setArguments({platformData});
    else
        call.setArguments({kCommandLineAction, QVariantList{commandLine}, platformData});
    return bus.call(call, QDBus::Block, kAnswerTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace

// The desktop's interface of a running application, answered by the first
// process. Nothing of ours opens a file or an address: Open brings the
// window forward as Activate does; an action of another name does nothing.
class FreedesktopApplication final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit FreedesktopApplication(ApplicationBus* bus) : QDBusAbstractAdaptor(bus), bus_(bus) {}

public slots:
    void Activate(const QVariantMap& /*platformData*/) { emit bus_->reopened(QString()); }
    void Open(const QStringList& /*uris*/, const QVariantMap& /*platformData*/) { emit bus_->reopened(QString()); }
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& /*platformData*/)
    {
        if (name == kCommandLineAction && parameter.size() == 1
            && parameter.first().typeId() == QMetaType::QString)
            emit bus_->reopened(parameter.first().toString());
    }

private:
    ApplicationBus* bus_;
};

bool ApplicationBus::handedOver(const QString& desktopEntry, const QString& commandLine)
{
    // Only the variable names a session bus: left unset, the bus library
    // would look further and may start a bus of its own for the display.
    if (desktopEntry.isEmpty() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object answers before the name is taken: whoever finds the name
    // finds the interface behind it.
    new FreedesktopApplication(this);
    bus.registerObject(objectPath(desktopEntry), this, QDBusConnection::ExportAdaptors);
    // The name is the arbiter: of two launches at the same instant, the one
    // the bus gives it to is the first.
    if (bus.registerService(desktopEntry))
        return false;
    if (handOver(bus, desktopEntry, commandLine))
        return true;
    // Hung, or gone meanwhile: this process runs alone, in line for the name,
    // so that a later launch finds it once the other has gone.
    qWarning("The running instance did not answer; this one runs alone.");
    bus.interface()->registerService(desktopEntry, QDBusConnectionInterface::QueueService,
                                     QDBusConnectionInterface::DontAllowReplacement);
    return false;
}

} // namespace platform

#include "ApplicationBus.moc"
