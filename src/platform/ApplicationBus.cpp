#include "ApplicationBus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QMetaType>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");
// The action of ours that carries a later launch's command line: its one
// parameter is the text. A plain launch calls Activate.
const QString kCommandLineAction = QStringLiteral("command-line");
// The standard platform data a launch's grant travels in.
const QString kStartupIdKey = QStringLiteral("desktop-startup-id");
const QString kActivationTokenKey = QStringLiteral("activation-token");

// A first process that is still starting answers once its window is open;
// one that does not answer in this time is hung, and the launch runs alone
// rather than wait with it.
constexpr int kAnswerTimeoutMs = 5000;
// A first process that has claimed the launch is awake: it asks the bus
// once more, applies the block and answers. What any caller on the bus waits
// for an answer by default.
constexpr int kClaimedAnswerTimeoutMs = 25000;
// The launch's call has no time limit of the bus library's own: the launch's
// waits bound it, and the answer must still come once the first wait is over.
constexpr int kNoTimeLimit = std::numeric_limits<int>::max();
// How often a waiting launch looks for the answer.
constexpr int kAnswerPollMs = 10;
// Longer than any command line or environment value the system passes to a
// program (2 MiB in all by default): a longer text does not come from a
// launch, and reading it would hold the window up.
constexpr qsizetype kLongestLaunchText = 2 * 1024 * 1024;
// Longer than any startup id or activation token a launcher makes (a few
// hundred bytes): the id goes out in X messages of 20 bytes each to every
// listener on the root window.
constexpr qsizetype kLongestGrant = 1024;

// The desktop's convention: "com.example.App" answers at "/com/example/App".
QString objectPath(const QString& busName)
{
    QString path = QLatin1Char('/') + busName;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

// The name that settles who takes a launch, made from the launching
// process's unique name on the bus (":1.42" gives "….Launch_1_42").
QString claimName(const QString& desktopEntry, const QString& caller)
{
    QString element = caller;
    element.replace(QLatin1Char(':'), QLatin1Char('_')).replace(QLatin1Char('.'), QLatin1Char('_'));
    return desktopEntry + QStringLiteral(".Launch") + element;
}

// Asks for the name without queueing: the bus answers one request at a
// time, so of two processes claiming it, one has it and the other is told so.
QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claim(const QDBusConnection& bus, const QString& name)
{
    return bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                            QDBusConnectionInterface::DontAllowReplacement);
}

// The one check of a grant, on both sides: what a launch sends and what the
// first takes. A launcher's is printable: a control character would go out
// unquoted in the startup notification message, which no listener could
// then read.
bool isGrant(const QString& text)
{
    return text.toUtf8().size() <= kLongestGrant
           && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// A grant the first would refuse is left out: refused, the launch would not
// be handed over at all, and ran a second timer.
void insertGrant(QVariantMap& platformData, const QString& key, const QString& grant)
{
    if (!grant.isEmpty() && isGrant(grant))
        platformData.insert(key, grant);
}

QVariantMap platformData(const Launch& launch)
{
    QVariantMap data;
    insertGrant(data, kStartupIdKey, launch.startupId);
    insertGrant(data, kActivationTokenKey, launch.activationToken);
    return data;
}

QDBusMessage handOverCall(const QString& busName, const Launch& launch)
{
    const bool plain = launch.commandLine.isEmpty();
    QDBusMessage call = QDBusMessage::createMethodCall(busName, objectPath(busName), kInterface,
                                                       plain ? QStringLiteral("Activate")
                                                             : QStringLiteral("ActivateAction"));
    if (plain)
        call.setArguments({platformData(launch)});
    else
        call.setArguments({kCommandLineAction, QVariantList{launch.commandLine}, platformData(launch)});
    return call;
}

// Whether the call has been answered within the time; an answer may also be
// an error of the bus's own (the first has left it) or of the connection's
// (the bus has gone). Looked for rather than waited for in an event loop:
// nothing else of the program is to run before the launch is settled.
bool answeredWithin(const QDBusPendingCall& call, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!call.isFinished()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kAnswerPollMs);
    }
    return true;
}

// An answer of the first's: the launch taken, or refused. An error also comes
// when the first has left the bus or the bus has gone: either way no other
// process takes the launch.
ApplicationBus::Outcome outcomeOf(const QDBusPendingCall& answer)
{
    return answer.isError() ? ApplicationBus::Outcome::RunsAlone : ApplicationBus::Outcome::HandedOver;
}

// A grant of the platform data: absent gives an empty one; false when it is
// not a text, or not one a launcher makes.
bool readGrant(const QVariantMap& platformData, const QString& key, QString& grant)
{
    const QVariant value = platformData.value(key);
    if (!value.isValid())
        return true;
    if (value.typeId() != QMetaType::QString || !isGrant(value.toString()))
        return false;
    grant = value.toString();
    return true;
}

} // namespace

// The desktop's interface of a running application, answered by the first
// process. Nothing of ours opens a file or an address: Open brings the
// window forward as Activate does. Whatever this program does not know gets
// an error, so that the caller learns that nothing was done.
class FreedesktopApplication final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit FreedesktopApplication(ApplicationBus* bus) : QDBusAbstractAdaptor(bus), bus_(bus) {}

public slots:
    void Activate(const QVariantMap& platformData, const QDBusMessage& call) { receive(QString(), platformData, call); }
    void Open(const QStringList& /*uris*/, const QVariantMap& platformData, const QDBusMessage& call)
    {
        receive(QString(), platformData, call);
    }
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData,
                        const QDBusMessage& call)
    {
        if (name != kCommandLineAction || parameter.size() != 1 || parameter.first().typeId() != QMetaType::QString)
            refuse(call, QDBusError::InvalidArgs, QStringLiteral("The one action is \"command-line\", with one text."));
        else
            receive(parameter.first().toString(), platformData, call);
    }

private:
    void receive(const QString& commandLine, const QVariantMap& platformData, const QDBusMessage& call)
    {
        Launch launch{commandLine, {}, {}};
        if (commandLine.size() > kLongestLaunchText || !readGrant(platformData, kStartupIdKey, launch.startupId)
            || !readGrant(platformData, kActivationTokenKey, launch.activationToken))
            refuse(call, QDBusError::InvalidArgs, QStringLiteral("Not a launch's command line or platform data."));
        else if (!bus_->accepts_())
            refuse(call, QDBusError::Failed, QStringLiteral("The timer is closing."));
        else if (!bus_->claimLaunchOf(call.service()))
            refuse(call, QDBusError::Failed, QStringLiteral("The launch has stopped waiting: it runs alone, or has ended."));
        else
            bus_->take_(launch);
    }

    // An error instead of the empty reply QtDBus sends when the slot returns.
    void refuse(const QDBusMessage& call, QDBusError::ErrorType error, const QString& text)
    {
        call.setDelayedReply(true);
        bus_->callers_.connection().send(call.createErrorReply(error, text));
    }

    ApplicationBus* bus_;
};

ApplicationBus::ApplicationBus(std::function<bool()> accepts, std::function<void(const Launch&)> take)
    : ApplicationBus(std::move(accepts), std::move(take), QDBusConnection(QString()),
                     {kAnswerTimeoutMs, kClaimedAnswerTimeoutMs})
{
    ownsConnection_ = true;
}

ApplicationBus::ApplicationBus(std::function<bool()> accepts, std::function<void(const Launch&)> take,
                               const QDBusConnection& connection, Patience patience)
    : accepts_(std::move(accepts)), take_(std::move(take)), patience_(patience), ownsConnection_(false)
{
    callers_.setConnection(connection);
    callers_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    // A caller that has gone can no longer claim its launch.
    connect(&callers_, &QDBusServiceWatcher::serviceUnregistered, this, &ApplicationBus::letGo);
}

ApplicationBus::~ApplicationBus()
{
    if (ownsConnection_)
        QDBusConnection::disconnectFromBus(callers_.connection().name());
}

bool ApplicationBus::claimLaunchOf(const QString& caller)
{
    // Watched before the claim, so that its going cannot slip past.
    callers_.addWatchedService(caller);
    const auto claimed = claim(callers_.connection(), claimName(desktopEntry_, caller));
    if (!claimed.isValid() || claimed.value() != QDBusConnectionInterface::ServiceRegistered) {
        letGo(caller);
        return false;
    }
    // A caller that has left the bus, having run alone and quit or been
    // ended while it waited, has left its claim free to take. Unique names
    // are never given again and the bus answers this process's requests in
    // order: a caller still there once the claim is had never held it, and
    // now never can.
    const QDBusReply<bool> there = callers_.connection().interface()->isServiceRegistered(caller);
    if (!there.isValid() || !there.value()) {
        letGo(caller);
        return false;
    }
    return true;
}

void ApplicationBus::letGo(const QString& caller)
{
    callers_.connection().interface()->unregisterService(claimName(desktopEntry_, caller));
    callers_.removeWatchedService(caller);
}

ApplicationBus::Outcome ApplicationBus::handOver(const QString& desktopEntry, const Launch& launch)
{
    if (desktopEntry.isEmpty())
        return Outcome::RunsAlone;
    if (ownsConnection_) {
        // Only the variable names a session bus: left unset, the bus library
        // would look further and may start a bus of its own for the display.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return Outcome::RunsAlone;
        // A connection of its own: on the application's shared one, QtDBus
        // holds the bus's news back until the event loop runs, the news that
        // the bus has gone among them, and a call then waits for an answer
        // for ever. On this one, every request ends when the bus goes.
        callers_.setConnection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, desktopEntry));
    }
    QDBusConnection bus = callers_.connection();
    if (!bus.isConnected())
        return Outcome::RunsAlone;
    desktopEntry_ = desktopEntry;
    // The object answers before the name is taken: whoever finds the name
    // finds the interface behind it.
    new FreedesktopApplication(this);
    bus.registerObject(objectPath(desktopEntry), this, QDBusConnection::ExportAdaptors);
    // The name is the arbiter: of two launches at the same instant, the one
    // the bus gives it to is the first.
    if (bus.registerService(desktopEntry))
        return Outcome::RunsAlone;
    const QDBusPendingCall answer = bus.asyncCall(handOverCall(desktopEntry, launch), kNoTimeLimit);
    const Outcome outcome =
        answeredWithin(answer, patience_.answerMs) ? outcomeOf(answer) : settleUnanswered(answer, desktopEntry);
    if (outcome == Outcome::RunsAlone)
        queueForTheName(desktopEntry);
    return outcome;
}

ApplicationBus::Outcome ApplicationBus::settleUnanswered(const QDBusPendingCall& answer, const QString& desktopEntry)
{
    // The first is hung, or slow: it may still find the call when it wakes.
    // Whichever of the two claims the launch first has it.
    const QDBusConnection bus = callers_.connection();
    const auto claimed = claim(bus, claimName(desktopEntry, bus.baseService()));
    // Had, the first's claim fails. Not answered, the bus has gone, and a
    // first that wakes can claim nothing either.
    if (!claimed.isValid() || claimed.value() == QDBusConnectionInterface::ServiceRegistered)
        return Outcome::RunsAlone;
    // The first has claimed it, and asks the bus next whether this process
    // is still there: it is, so the first takes the launch and says so. Only
    // its answer tells, and the bus going meanwhile leaves it untold.
    if (!answeredWithin(answer, patience_.claimedAnswerMs) || answer.error().type() == QDBusError::Disconnected)
        return Outcome::Unconfirmed;
    return outcomeOf(answer);
}

void ApplicationBus::queueForTheName(const QString& desktopEntry)
{
    callers_.connection().interface()->registerService(desktopEntry, QDBusConnectionInterface::QueueService,
                                                       QDBusConnectionInterface::DontAllowReplacement);
}

} // namespace platform

#include "ApplicationBus.moc"
