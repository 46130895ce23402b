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

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

using platform::ApplicationBus;
using platform::Launch;
using Outcome = ApplicationBus::Outcome;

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

// The processes queued for the name, after its owner.
QStringList queuedFor(const QString& name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListQueuedOwners"));
    call.setArguments({name});
    const QDBusReply<QStringList> owners = QDBusConnection::sessionBus().call(call);
    return owners.isValid() ? owners.value().mid(1) : QStringList();
}

// A later launch as the program makes it, in a thread of its own: the first
// process, in the test's thread, answers only while the test runs the event
// loop, and hangs meanwhile. The connection stands for the launch's process:
// the launch ends as it leaves the bus.
class LaterLaunch {
public:
    explicit LaterLaunch(ApplicationBus::Patience patience) : caller_(std::in_place), patience_(patience) {}
    ~LaterLaunch()
    {
        if (thread_.joinable())
            thread_.join();
    }

    const QDBusConnection& bus() const { return caller_->bus(); }

    void start(const QString& commandLine)
    {
        thread_ = std::thread([this, commandLine] {
            ApplicationBus launch([] { return true; }, [](const Launch&) {}, caller_->bus(), patience_);
            outcome_ = launch.handOver(kEntry, Launch{commandLine, {}, {}});
            settled_ = true;
        });
    }
    // Runs the event loop until the launch is settled; nullopt if it is not
    // within the bound.
    std::optional<Outcome> outcomeWhileTheFirstAnswers()
    {
        if (!QTest::qWaitFor([this] { return settled_.load(); }, kBoundMs))
            return std::nullopt;
        thread_.join();
        return outcome_;
    }
    // Waits without running the event loop: the first hangs all along.
    Outcome outcomeWhileTheFirstHangs()
    {
        thread_.join();
        return outcome_;
    }
    void end() { caller_.reset(); }

private:
    std::optional<Caller> caller_;
    ApplicationBus::Patience patience_;
    std::thread thread_;
    std::atomic<bool> settled_ = false;
    Outcome outcome_ = Outcome::RunsAlone;
};
} // namespace

Q_DECLARE_METATYPE(Outcome)

namespace platform {
char* toString(ApplicationBus::Outcome outcome)
{
    switch (outcome) {
    case Outcome::RunsAlone:
        return qstrdup("RunsAlone");
    case Outcome::HandedOver:
        return qstrdup("HandedOver");
    case Outcome::Unconfirmed:
        return qstrdup("Unconfirmed");
    }
    return qstrdup("?");
}
} // namespace platform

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
    void aLaterLaunchIsAppliedOnceWhateverTheOrder_data();
    void aLaterLaunchIsAppliedOnceWhateverTheOrder();

private:
    std::optional<QDBusConnection> firstBus_;
    std::unique_ptr<ApplicationBus> first_;
    bool reopenable_ = true;
    QList<Launch> taken_;
};

void ApplicationBusTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "run it in dbus-run-session");
    firstBus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("first"));
    first_ = std::make_unique<ApplicationBus>([this] { return reopenable_; },
                                              [this](const Launch& launch) { taken_.append(launch); }, *firstBus_,
                                              ApplicationBus::Patience{kBoundMs, kBoundMs});
    QCOMPARE(first_->handOver(kEntry, Launch{}), Outcome::RunsAlone);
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
    QCOMPARE(launching.handOver(entry, launch), Outcome::HandedOver);

    const Launch received = first->received();
    QCOMPARE(received.commandLine, sent.commandLine);
    QCOMPARE(received.startupId, sent.startupId);
    QCOMPARE(received.activationToken, sent.activationToken);
}

void ApplicationBusTest::aLaterLaunchIsAppliedOnceWhateverTheOrder_data()
{
    QTest::addColumn<bool>("firstClaimed"); // before the launch gave up waiting
    QTest::addColumn<int>("answerMs");
    QTest::addColumn<int>("claimedAnswerMs");
    QTest::addColumn<bool>("firstAnswers"); // while the launch waits, or hangs until it is settled
    QTest::addColumn<bool>("reopenable");
    QTest::addColumn<bool>("endsAlone");    // a launch that runs alone ends before the first wakes
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("taken");         // by the first
    QTest::newRow("the first answers in time") << false << kBoundMs << kBoundMs << true << true << false << Outcome::HandedOver << 1;
    QTest::newRow("the first claimed the launch, and answers while it waits")
        << true << 0 << kBoundMs << true << true << false << Outcome::HandedOver << 1;
    QTest::newRow("the first claimed the launch, and hangs past its wait")
        << true << 0 << 0 << false << true << false << Outcome::Unconfirmed << 0;
    QTest::newRow("the launch claims first, and runs alone") << false << 0 << 0 << false << true << false << Outcome::RunsAlone << 0;
    QTest::newRow("the launch claims first, runs alone and quits")
        << false << 0 << 0 << false << true << true << Outcome::RunsAlone << 0;
    QTest::newRow("the first refuses, closing") << false << kBoundMs << kBoundMs << true << false << false << Outcome::RunsAlone << 0;
}

// The program's own later launch against the first, in each order of the
// first's claim, the launch's claim and the launch's end: the block is
// applied by one of them, never both; the launch ends as handed over only
// when the first took it, and says so when it cannot know.
void ApplicationBusTest::aLaterLaunchIsAppliedOnceWhateverTheOrder()
{
    QFETCH(bool, firstClaimed);
    QFETCH(int, answerMs);
    QFETCH(int, claimedAnswerMs);
    QFETCH(bool, firstAnswers);
    QFETCH(bool, reopenable);
    QFETCH(bool, endsAlone);
    QFETCH(Outcome, outcome);
    QFETCH(int, taken);
    reopenable_ = reopenable;
    LaterLaunch launch({answerMs, claimedAnswerMs});
    const QString claim = claimName(launch.bus());
    // As the first does once the call has reached it, before it asks the
    // bus whether the launch is still there.
    if (firstClaimed)
        QCOMPARE(firstBus_->interface()->registerService(claim, QDBusConnectionInterface::DontQueueService).value(),
                 QDBusConnectionInterface::ServiceRegistered);

    launch.start(QStringLiteral("[SetMinutes=7,Start]"));
    std::optional<Outcome> settled = firstAnswers ? launch.outcomeWhileTheFirstAnswers() : launch.outcomeWhileTheFirstHangs();
    QVERIFY2(settled, "the launch is not settled");
    QCOMPARE(*settled, outcome);
    // One that runs alone is in line for the name, to be found once the first has gone.
    QCOMPARE(queuedFor(kEntry).contains(launch.bus().baseService()), outcome == Outcome::RunsAlone);
    // A launch that is not a timer of its own ends.
    if (outcome != Outcome::RunsAlone || endsAlone)
        launch.end();

    // The first wakes and answers, in order, the launch's call and then this one.
    const Caller next;
    QCOMPARE(answer(next.bus(), QStringLiteral("ActivateAction"), {QStringLiteral("quit"), QVariantList(), QVariantMap()})
                 .errorName(),
             kInvalidArgs);
    QCOMPARE(taken_.size(), taken);
    if (taken == 1)
        QCOMPARE(taken_.first().commandLine, QStringLiteral("[SetMinutes=7,Start]"));
    launch.end();
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QTRY_VERIFY2_WITH_TIMEOUT(!bus->isServiceRegistered(claim), "a claim outlived its launch", kBoundMs);
}

ZR_TEST_MAIN(ApplicationBusTest)
#include "ApplicationBusTest.moc"
