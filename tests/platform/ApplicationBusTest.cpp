#include "TestMain.h"

#include "platform/ApplicationBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>

#include <memory>
#include <optional>

using platform::ApplicationBus;
using platform::Launch;

Q_DECLARE_METATYPE(Launch)

namespace {
const QString kEntry = QStringLiteral("com.example.Timer");
const QString kPath = QStringLiteral("/com/example/Timer");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString kFailed = QStringLiteral("org.freedesktop.DBus.Error.Failed");
// Far longer than any answer takes, even under a sanitizer: what has not
// come by then is a fault, reported at once rather than by the watchdog.
constexpr int kBoundMs = 10000;

// A call of the first process's interface.
QDBusMessage callOfTheFirst(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kEntry, kPath, QStringLiteral("org.freedesktop.Application"),
                                                       method);
    call.setArguments(arguments);
    return call;
}

// Runs the event loop until the call is answered, so that the first
// process, in this same thread, answers it. No answer in time gives
// QtDBus's NoReply error.
QDBusMessage answer(const QDBusConnection& caller, const QString& method, const QVariantList& arguments)
{
    QDBusPendingCall pending = caller.asyncCall(callOfTheFirst(method, arguments), kBoundMs);
    QDBusPendingCallWatcher watcher(pending);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!pending.isFinished())
        loop.exec();
    return pending.reply();
}

// What settles who takes a caller's launch: its unique name made a name of ours.
QString claimName(const QDBusConnection& caller)
{
    QString element = caller.baseService();
    element.replace(QLatin1Char(':'), QLatin1Char('_')).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kEntry + QStringLiteral(".Launch") + element;
}

// Asked for as a later launch does once it has stopped waiting.
QDBusConnectionInterface::RegisterServiceReply claimOwnLaunch(const QDBusConnection& caller)
{
    return caller.interface()->registerService(claimName(caller), QDBusConnectionInterface::DontQueueService).value();
}

// Whether the bus has seen the name go within the bound, asked without
// running the event loop: the first process, in this thread, stays hung.
bool leftTheBus(const QString& name)
{
    const QDeadlineTimer deadline(kBoundMs);
    for (;;) {
        const QDBusReply<bool> there = QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
        if (there.isValid() && !there.value())
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

// A later launch: a connection of its own, with its own unique name.
class Caller {
public:
    Caller() : name_(QStringLiteral("caller%1").arg(++count_)), bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_)) {}
    ~Caller() { QDBusConnection::disconnectFromBus(name_); }
    const QDBusConnection& bus() const { return bus_; }

private:
    static inline int count_ = 0;
    QString name_;
    QDBusConnection bus_;
};

// A first process that takes every launch and keeps what it was sent. It
// answers from a thread of its own, as another process would, while a
// launch waits on its call.
class RecordingFirst final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    Launch received() const
    {
        const QMutexLocker lock(&mutex_);
        return received_;
    }

public slots:
    void Activate(const QVariantMap& platformData) { record(QString(), platformData); }
    void ActivateAction(const QString& /*name*/, const QVariantList& parameter, const QVariantMap& platformData)
    {
        record(parameter.value(0).toString(), platformData);
    }

private:
    void record(const QString& commandLine, const QVariantMap& platformData)
    {
        const QMutexLocker lock(&mutex_);
        received_ = {commandLine, platformData.value(QStringLiteral("desktop-startup-id")).toString(),
                     platformData.value(QStringLiteral("activation-token")).toString()};
    }

    mutable QMutex mutex_;
    Launch received_;
};
} // namespace

// The first process's answers on the session bus (the test runs in a
// private one): what a launch may hand over, and the errors for the rest.
class ApplicationBusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void aClosingProgramRefuses();
    void aLaunchThatStoppedWaitingIsNotTaken_data();
    void aLaunchThatStoppedWaitingIsNotTaken();
    void aTakenLaunchIsTheFirstsUntilTheCallerHasGone();
    void aCallerThatStaysIsAnsweredAtEachLaunch();
    void aLaunchSendsTheGrantsTheFirstTakes_data();
    void aLaunchSendsTheGrantsTheFirstTakes();

private:
    std::unique_ptr<ApplicationBus> first_;
    bool reopenable_ = true;
    QList<Launch> taken_;
};

void ApplicationBusTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "run it in dbus-run-session");
    first_ = std::make_unique<ApplicationBus>([this] { return reopenable_; },
                                              [this](const Launch& launch) { taken_.append(launch); });
    QVERIFY(!first_->handedOver(kEntry, Launch{}));
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(kEntry));
}

void ApplicationBusTest::init()
{
    reopenable_ = true;
    taken_.clear();
}

void ApplicationBusTest::answers_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("taken"); // command line, startup id, token

    const QVariantMap none;
    const QVariantMap grant{{QStringLiteral("desktop-startup-id"), QStringLiteral("launcher-1_TIME42")},
                            {QStringLiteral("activation-token"), QStringLiteral("token-7")}};
    const QString block = QStringLiteral("[SetMinutes=5,Start]");
    const QString action = QStringLiteral("command-line");
    const QStringList nothing;
    QTest::newRow("plain launch") << QStringLiteral("Activate") << QVariantList{none} << QString() << QStringList{{}, {}, {}};
    QTest::newRow("plain launch with the launcher's grant")
        << QStringLiteral("Activate") << QVariantList{grant} << QString() << QStringList{{}, "launcher-1_TIME42", "token-7"};
    QTest::newRow("open brings forward as a plain launch")
        << QStringLiteral("Open") << QVariantList{QStringList{"file:///x"}, grant} << QString()
        << QStringList{{}, "launcher-1_TIME42", "token-7"};
    QTest::newRow("block with the grant") << QStringLiteral("ActivateAction") << QVariantList{action, QVariantList{block}, grant}
                                          << QString() << QStringList{block, "launcher-1_TIME42", "token-7"};
    QTest::newRow("unknown action") << QStringLiteral("ActivateAction") << QVariantList{"quit", QVariantList{}, none}
                                    << kInvalidArgs << nothing;
    QTest::newRow("block without its text") << QStringLiteral("ActivateAction") << QVariantList{action, QVariantList{}, none}
                                            << kInvalidArgs << nothing;
    QTest::newRow("block of two texts") << QStringLiteral("ActivateAction") << QVariantList{action, QVariantList{block, block}, none}
                                        << kInvalidArgs << nothing;
    QTest::newRow("block of a number") << QStringLiteral("ActivateAction") << QVariantList{action, QVariantList{42}, none}
                                       << kInvalidArgs << nothing;
    QTest::newRow("startup id of a number")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", 42}}} << kInvalidArgs << nothing;
    QTest::newRow("activation token of a list")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"activation-token", QStringList{"a"}}}} << kInvalidArgs << nothing;
    QTest::newRow("block far longer than any command line")
        << QStringLiteral("ActivateAction") << QVariantList{action, QVariantList{QString(3 * 1024 * 1024, QLatin1Char('x'))}, none}
        << kInvalidArgs << nothing;
    QTest::newRow("startup id far longer than any environment")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", QString(3 * 1024 * 1024, QLatin1Char('x'))}}}
        << kInvalidArgs << nothing;
    const QString longestGrant(1024, QLatin1Char('x'));
    QTest::newRow("startup id as long as a launcher's may be")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", longestGrant}}} << QString()
        << QStringList{{}, longestGrant, {}};
    QTest::newRow("startup id longer than any launcher's")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", longestGrant + QLatin1Char('x')}}}
        << kInvalidArgs << nothing;
    QTest::newRow("startup id longer than any launcher's in bytes, not in characters")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", QString(513, QChar(0xe9))}}}
        << kInvalidArgs << nothing;
    QTest::newRow("activation token longer than any launcher's")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"activation-token", longestGrant + QLatin1Char('x')}}}
        << kInvalidArgs << nothing;
    QTest::newRow("startup id with a tab")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", "launcher-1\t_TIME42"}}}
        << kInvalidArgs << nothing;
    QTest::newRow("startup id with a newline")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", "launcher-1\n_TIME42"}}}
        << kInvalidArgs << nothing;
    QTest::newRow("startup id with a unit separator")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", "launcher-1\x1f_TIME42"}}}
        << kInvalidArgs << nothing;
    QTest::newRow("activation token with a newline")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"activation-token", "token\n7"}}} << kInvalidArgs
        << nothing;
    QTest::newRow("startup id with a delete")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", "launcher-1\x7f_TIME42"}}}
        << kInvalidArgs << nothing;
    QTest::newRow("grant with the last printable character and a space")
        << QStringLiteral("Activate") << QVariantList{QVariantMap{{"desktop-startup-id", "a b~"}, {"activation-token", "t ~"}}}
        << QString() << QStringList{{}, "a b~", "t ~"};
    QTest::newRow("wrong signature") << QStringLiteral("Activate") << QVariantList{block} << QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")
                                     << nothing;
}

void ApplicationBusTest::answers()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    QFETCH(QStringList, taken);
    const Caller caller;

    const QDBusMessage reply = answer(caller.bus(), method, arguments);

    QCOMPARE(reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QString(), error);
    if (taken.isEmpty()) {
        QVERIFY(taken_.isEmpty());
        return;
    }
    QCOMPARE(taken_.size(), 1);
    QCOMPARE(taken_.first().commandLine, taken.at(0));
    QCOMPARE(taken_.first().startupId, taken.at(1));
    QCOMPARE(taken_.first().activationToken, taken.at(2));
}

// The main window has closed: the launch must run alone, not end with nothing shown.
void ApplicationBusTest::aClosingProgramRefuses()
{
    reopenable_ = false;
    const Caller caller;
    const QDBusMessage reply = answer(caller.bus(), QStringLiteral("Activate"), {QVariantMap()});
    QCOMPARE(reply.errorName(), kFailed);
    QVERIFY(taken_.isEmpty());
    // Nothing holds the launch back from running alone.
    QCOMPARE(claimOwnLaunch(caller.bus()), QDBusConnectionInterface::ServiceRegistered);
}

void ApplicationBusTest::aLaunchThatStoppedWaitingIsNotTaken_data()
{
    QTest::addColumn<bool>("ranAlone"); // claimed its launch, as after the wait
    QTest::addColumn<bool>("left");     // left the bus before the first woke
    QTest::newRow("runs alone") << true << false;
    QTest::newRow("ran alone and quit") << true << true;
    QTest::newRow("ended while it waited") << false << true;
}

// The first process hangs while the test does not run the event loop; the
// caller gives up waiting meanwhile. Woken, the first leaves the launch
// alone, and keeps no claim for it.
void ApplicationBusTest::aLaunchThatStoppedWaitingIsNotTaken()
{
    QFETCH(bool, ranAlone);
    QFETCH(bool, left);
    std::optional<Caller> caller(std::in_place);
    const QString callerName = caller->bus().baseService();
    const QString claim = claimName(caller->bus());
    QDBusPendingCall pending = caller->bus().asyncCall(
        callOfTheFirst(QStringLiteral("ActivateAction"),
                       {QStringLiteral("command-line"), QVariantList{QStringLiteral("[SetMinutes=7,Start]")}, QVariantMap()}),
        kBoundMs);
    // A round trip behind the call: the bus has passed it on to the first.
    QVERIFY(caller->bus().interface()->isServiceRegistered(kEntry).value());
    if (ranAlone)
        QCOMPARE(claimOwnLaunch(caller->bus()), QDBusConnectionInterface::ServiceRegistered);
    if (left) {
        caller.reset();
        QVERIFY2(leftTheBus(callerName), "the caller is still on the bus");
    }

    // The first wakes and answers, in order, the call and then this one.
    const Caller next;
    QCOMPARE(answer(next.bus(), QStringLiteral("ActivateAction"), {QStringLiteral("quit"), QVariantList(), QVariantMap()})
                 .errorName(),
             kInvalidArgs);

    QVERIFY(taken_.isEmpty());
    if (!left) {
        pending.waitForFinished();
        QCOMPARE(pending.error().name(), kFailed);
    }
    // Held by the caller that runs alone, by nobody once it has gone.
    const QDBusReply<QString> holder = QDBusConnection::sessionBus().interface()->serviceOwner(claim);
    QCOMPARE(holder.isValid() ? holder.value() : QString(), left ? QString() : callerName);
}

// Once taken, a caller that stops waiting finds its launch claimed: it ends
// rather than run alone. The claim goes with the caller.
void ApplicationBusTest::aTakenLaunchIsTheFirstsUntilTheCallerHasGone()
{
    QString claim;
    {
        const Caller caller;
        claim = claimName(caller.bus());
        const QDBusMessage reply = answer(caller.bus(), QStringLiteral("Activate"), {QVariantMap()});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(taken_.size(), 1);
        QCOMPARE(claimOwnLaunch(caller.bus()), QDBusConnectionInterface::ServiceNotRegistered);
    }
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QTRY_VERIFY2_WITH_TIMEOUT(!bus->isServiceRegistered(claim), "the claim outlived its caller", kBoundMs);
}

// A desktop shell stays on the bus and launches again and again through one
// connection: its claim, already the first's, takes each later launch too.
void ApplicationBusTest::aCallerThatStaysIsAnsweredAtEachLaunch()
{
    const Caller shell;
    for (int launch = 1; launch <= 2; ++launch) {
        const QDBusMessage reply = answer(shell.bus(), QStringLiteral("Activate"), {QVariantMap()});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(taken_.size(), launch);
    }
}

void ApplicationBusTest::aLaunchSendsTheGrantsTheFirstTakes_data()
{
    QTest::addColumn<Launch>("launch");
    QTest::addColumn<Launch>("sent");

    const QString block = QStringLiteral("[SetMinutes=5,Start]");
    const QString id = QStringLiteral("launcher-1_TIME42");
    const QString token = QStringLiteral("token-7");
    const QString longest(1024, QLatin1Char('x'));
    QTest::newRow("a launcher's grant") << Launch{{}, id, token} << Launch{{}, id, token};
    QTest::newRow("a block with a launcher's grant") << Launch{block, id, token} << Launch{block, id, token};
    QTest::newRow("no grant") << Launch{block, {}, {}} << Launch{block, {}, {}};
    QTest::newRow("a space and the last printable character")
        << Launch{{}, QStringLiteral("a b~"), QStringLiteral("t ~")} << Launch{{}, QStringLiteral("a b~"), QStringLiteral("t ~")};
    QTest::newRow("startup id as long as a launcher's may be") << Launch{{}, longest, token} << Launch{{}, longest, token};
    QTest::newRow("startup id longer than any launcher's")
        << Launch{block, longest + QLatin1Char('x'), token} << Launch{block, {}, token};
    QTest::newRow("startup id of 2,000 characters")
        << Launch{{}, QString(2000, QLatin1Char('x')), {}} << Launch{{}, {}, {}};
    QTest::newRow("startup id longer than any launcher's in bytes, not in characters")
        << Launch{{}, QString(513, QChar(0xe9)), token} << Launch{{}, {}, token};
    QTest::newRow("startup id with a tab") << Launch{block, QStringLiteral("launcher-1\t_TIME42"), token} << Launch{block, {}, token};
    QTest::newRow("startup id with a unit separator")
        << Launch{{}, QStringLiteral("launcher-1\x1f_TIME42"), token} << Launch{{}, {}, token};
    QTest::newRow("startup id with a delete")
        << Launch{{}, QStringLiteral("launcher-1\x7f_TIME42"), token} << Launch{{}, {}, token};
    QTest::newRow("activation token with a newline")
        << Launch{block, id, QStringLiteral("token\n7")} << Launch{block, id, {}};
    QTest::newRow("activation token longer than any launcher's")
        << Launch{{}, id, longest + QLatin1Char('x')} << Launch{{}, id, {}};
    QTest::newRow("both refused") << Launch{block, QStringLiteral("a\nb"), longest + QLatin1Char('x')} << Launch{block, {}, {}};
}

// A grant the first would refuse would have the whole launch refused, and
// the launch run a second timer: it is left out, and the launch handed over
// without it.
void ApplicationBusTest::aLaunchSendsTheGrantsTheFirstTakes()
{
    QFETCH(Launch, launch);
    QFETCH(Launch, sent);
    const QString entry = QStringLiteral("com.example.Recorded");
    const QString connection = QStringLiteral("recording-first");
    QThread thread;
    auto* first = new RecordingFirst;
    first->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, first, &QObject::deleteLater);
    thread.start();
    const auto stop = qScopeGuard([&] {
        QDBusConnection::disconnectFromBus(connection);
        thread.quit();
        thread.wait();
    });
    QDBusConnection firstBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
    QVERIFY(firstBus.registerObject(QStringLiteral("/com/example/Recorded"), first, QDBusConnection::ExportAllSlots));
    QVERIFY(firstBus.registerService(entry));

    ApplicationBus launching([] { return true; }, [](const Launch&) {});
    QVERIFY2(launching.handedOver(entry, launch), "the launch was not handed over");

    const Launch received = first->received();
    QCOMPARE(received.commandLine, sent.commandLine);
    QCOMPARE(received.startupId, sent.startupId);
    QCOMPARE(received.activationToken, sent.activationToken);
}

ZR_TEST_MAIN(ApplicationBusTest)
#include "ApplicationBusTest.moc"
