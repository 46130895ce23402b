#include "TestMain.h"

#include "FakeSoundClip.h"
#include "MainFixture.h"
#include "windows/WinAlert.h"

namespace {
constexpr double kSecond = 1000;

// A figure the window showed and when it came, in ms after the start or the
// resume that began its stretch of counting.
struct Shown {
    qint64 figure;
    double at;
};

// Whole seconds from each start or resume on: what the window shows and when.
struct ShownRecorder {
    MainFixture& f;
    QList<QList<Shown>> stretches;
    double stretchStart = 0;
    double timeUpAt = -1;

    void beginStretch()
    {
        stretchStart = f.time.nowMs();
        stretches.append(QList<Shown>());
        look();
    }

    void look()
    {
        const qint64 figure = f.shownSeconds();
        if (allFigures().value(allFigures().size() - 1, -2) != figure)
            stretches.last().append(Shown{figure, f.time.nowMs() - stretchStart});
        if (timeUpAt < 0 && MainFixture::bandShown())
            timeUpAt = f.time.nowMs();
    }

    QList<qint64> allFigures() const
    {
        QList<qint64> figures;
        for (const QList<Shown>& stretch : stretches) {
            for (const Shown& shown : stretch)
                figures << shown.figure;
        }
        return figures;
    }
};

QList<qint64> countdownFrom(qint64 first)
{
    QList<qint64> figures;
    for (qint64 figure = first; figure >= 0; --figure)
        figures << figure;
    return figures;
}

// The fake behind a sound of the catalogue, opened now as the window opens
// it after its first frame, or at its first need.
FakeSoundClip* openedSound(MainFixture& f, const QString& name)
{
    for (qint64 i = 0; i < f.main.dicSounds.count(); ++i) {
        if (f.main.dicSounds.name(i) == name)
            return dynamic_cast<FakeSoundClip*>(f.main.dicSounds.clip(i));
    }
    return nullptr;
}
} // namespace

class MainEngineTest : public QObject {
    Q_OBJECT
private slots:
    void countdown_data();
    void countdown();
    void everySecondShowsOnce_data();
    void everySecondShowsOnce();
    void everySecondShowsOnceOnTheRealClock();
    void zeroDurationStartsNothing();
    void pauseKeepsTheShownTime();
    void sleepingPastTheEndEndsAtTheNextTick();
    void clockSetBackEndsWhenTheCountRunsOut();
    void lateTicksAreResynced_data();
    void lateTicksAreResynced();
    void timeUpLeavesTheTimeUpState_data();
    void timeUpLeavesTheTimeUpState();
    void timeUpEffectsInOrder();
    void theAlarmIsReadyForTheEnd_data();
    void theAlarmIsReadyForTheEnd();
    void aNewChoiceIsMadeReadyInstead_data();
    void aNewChoiceIsMadeReadyInstead();
    void aPauseOrAStopReleasesTheAlarm_data();
    void aPauseOrAStopReleasesTheAlarm();
    void stopFromEveryState_data();
    void stopFromEveryState();
    void stopDuringAPauseKeepsThePauseFaceUntilTheNextStart();
};

void MainEngineTest::countdown_data()
{
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("showSeconds");
    QTest::addColumn<qint64>("duration"); // s
    QTest::newRow("1 s") << 0ll << 0ll << 1ll << true << 1ll;
    QTest::newRow("2 s") << 0ll << 0ll << 2ll << true << 2ll;
    QTest::newRow("10 s") << 0ll << 0ll << 10ll << true << 10ll;
    QTest::newRow("5 min") << 0ll << 5ll << 0ll << true << 300ll;
    QTest::newRow("1 h") << 1ll << 0ll << 0ll << true << 3600ll;
    QTest::newRow("23:59:59") << 23ll << 59ll << 59ll << true << 86399ll;
    QTest::newRow("seconds hidden are not counted") << 1ll << 0ll << 30ll << false << 3600ll;
}

// An N-second countdown shows N at the start, one less at each tick, a
// second apart, and 0 at the end, which comes at the tick N seconds after
// the start, not before.
void MainEngineTest::countdown()
{
    QFETCH(qint64, hours);
    QFETCH(qint64, minutes);
    QFETCH(qint64, seconds);
    QFETCH(bool, showSeconds);
    QFETCH(qint64, duration);
    MainFixture f;
    f.main.SubShowSeconds(showSeconds);
    f.settle();
    f.setDuration(hours, minutes, seconds);
    const double start = f.time.nowMs();
    QList<qint64> figures;
    QList<double> ticks; // ms after the start
    connect(f.main.TimerTime, &platform::Timer::action, this, [&] {
        figures << f.shownSeconds();
        ticks << f.time.nowMs() - start;
    });

    f.main.SubStart();
    QCOMPARE(f.shownSeconds(), duration);
    QVERIFY(f.ticking());

    const double end = double(duration) * kSecond + MainFixture::kTurn;
    f.time.advance(end - 1);
    QVERIFY(f.ticking());
    QVERIFY(!MainFixture::bandShown());
    QCOMPARE(f.shownSeconds(), 1);
    f.time.advance(1);
    QVERIFY(!f.ticking());
    QCOMPARE(f.main.TimerValue, 0);
    QCOMPARE(f.shownSeconds(), 0);
    QVERIFY(MainFixture::bandShown());
    QVERIFY(f.main.ZRButtonStart->IsStarted);

    QList<qint64> everyFigure;
    QList<double> everySecond;
    for (qint64 tick = 1; tick <= duration; ++tick) {
        everyFigure << duration - tick;
        everySecond << double(tick) * kSecond + MainFixture::kTurn;
    }
    QCOMPARE(figures, everyFigure);
    QCOMPARE(ticks, everySecond);
}

void MainEngineTest::everySecondShowsOnce_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("showSeconds");
    QTest::addColumn<QList<double>>("lateness"); // ms, in turn, for every firing
    QTest::addColumn<int>("pauseAt");            // ms after the start; -1: no pause
    QTest::addColumn<qint64>("counted");
    QTest::newRow("12 s, ticks late and early") << 0ll << 12ll << true << QList<double>{1, -1, 1, 1, -1, -1, 0} << -1 << 12ll;
    QTest::newRow("8 s, every tick early") << 0ll << 8ll << true << QList<double>{-1} << -1 << 8ll;
    QTest::newRow("8 s, every tick late") << 0ll << 8ll << true << QList<double>{1} << -1 << 8ll;
    QTest::newRow("20 s, punctual") << 0ll << 20ll << true << QList<double>{0} << -1 << 20ll;
    QTest::newRow("2 min, seconds hidden") << 2ll << 30ll << false << QList<double>{1, -1} << -1 << 120ll;
    QTest::newRow("12 s, paused and resumed") << 0ll << 12ll << true << QList<double>{-1, 1, 1, -1} << 3400 << 12ll;
}

// Every whole second shows once, a second apart, a fixed moment after each
// turn; the alarm comes no later than that moment after the end.
void MainEngineTest::everySecondShowsOnce()
{
    QFETCH(qint64, minutes);
    QFETCH(qint64, seconds);
    QFETCH(bool, showSeconds);
    QFETCH(QList<double>, lateness);
    QFETCH(int, pauseAt);
    QFETCH(qint64, counted);
    MainFixture f;
    f.main.SubShowSeconds(showSeconds);
    f.settle();
    f.setDuration(0, minutes, seconds);
    f.time.setLateness(lateness);
    ShownRecorder shown{f};
    connect(f.main.TimerTime, &platform::Timer::action, this, [&] { shown.look(); });

    f.main.SubStart();
    shown.beginStretch();
    if (pauseAt >= 0) {
        f.time.advance(pauseAt);
        f.main.SubPause();
        f.time.advance(5300);
        f.main.SubResume();
        shown.beginStretch();
    }
    const double lastStretchStart = shown.stretchStart;
    const qint64 endsIn = f.shownSeconds();
    f.time.advance((counted + 2) * kSecond);

    QCOMPARE(shown.allFigures(), countdownFrom(counted));
    for (const QList<Shown>& stretch : std::as_const(shown.stretches)) {
        // The first figure of a resumed stretch is the paused one, shown before.
        const int first = stretch.value(0).at == 0 ? 0 : 1;
        for (int i = 0; i < stretch.size(); ++i) {
            const int k = i + first;
            const double due = k == 0 ? 0 : k * kSecond + MainFixture::kTurn;
            QVERIFY2(qAbs(stretch[i].at - due) <= 1,
                     qPrintable(QStringLiteral("%1 shown at %2 ms").arg(stretch[i].figure).arg(stretch[i].at)));
        }
    }
    const double stopAt = lastStretchStart + endsIn * kSecond;
    QVERIFY(shown.timeUpAt > stopAt);
    QVERIFY(shown.timeUpAt <= stopAt + MainFixture::kTurn + 1);
}

// Once on Qt's own timers and the system clock: each figure of a short
// countdown shows once, falling from the whole duration, and the band comes
// with the first figure at or past the end. A busy machine may hold a tick
// back past the next second; the count then skips a figure to catch up, so
// only a figure shown twice, or the band before the end, is a fault here.
void MainEngineTest::everySecondShowsOnceOnTheRealClock()
{
    App::makeSharedPictures();
    Main& main = Main::instance();
    main.SubShowSeconds(true);
    main.ZRScrollHour->Set(0);
    main.ZRScrollMinute->Set(0);
    main.ZRScrollSecond->Set(3);
    QList<qint64> figures;
    const auto look = [&] {
        if (figures.value(figures.size() - 1, -2) != main.wholeSecondsLeft())
            figures << main.wholeSecondsLeft();
    };
    connect(main.TimerTime, &platform::Timer::action, this, look);
    main.SubStart();
    look();
    QTRY_VERIFY_WITH_TIMEOUT(MainFixture::bandShown(), 10000);
    QVERIFY(!figures.isEmpty());
    QCOMPARE(figures.first(), 3);
    QVERIFY2(figures.last() <= 0, qPrintable(QStringLiteral("band at %1").arg(figures.last())));
    for (qsizetype i = 1; i < figures.size(); ++i) {
        QVERIFY2(figures[i] < figures[i - 1],
                 qPrintable(QStringLiteral("%1 after %2").arg(figures[i]).arg(figures[i - 1])));
    }
    // Only the band's figure is at or past the end: the one before it, and so
    // every earlier one, is above 0.
    const qint64 beforeTheBand = figures.value(figures.size() - 2);
    QVERIFY2(beforeTheBand > 0, qPrintable(QStringLiteral("%1 before the band").arg(beforeTheBand)));
    const QList<platform::Window*> open = platform::Window::openWindows();
    for (platform::Window* window : open)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MainEngineTest::zeroDurationStartsNothing()
{
    MainFixture f;
    f.setDuration(0, 0, 0);
    f.main.ZRButtonStart->IsStarted = true; // as a click on an enabled button leaves it
    f.main.SubStart();
    QVERIFY(!f.ticking());
    QVERIFY(!f.main.ZRButtonStart->IsStarted);
    f.time.advance(2 * kSecond);
    QVERIFY(!WinAlert::existing());
}

void MainEngineTest::pauseKeepsTheShownTime()
{
    MainFixture f;
    f.setDuration(0, 1, 0);
    f.main.SubStart();
    f.time.advance(10 * kSecond + 800);
    const qint64 before = f.shownSeconds();
    f.main.SubPause();
    QVERIFY(!f.ticking());
    QCOMPARE(f.shownSeconds(), before);

    f.time.advance(30 * kSecond);
    f.main.SubResume();
    QCOMPARE(f.shownSeconds(), before);
    f.time.advance(kSecond + MainFixture::kTurn);
    QCOMPARE(f.shownSeconds(), before - 1);
}

void MainEngineTest::sleepingPastTheEndEndsAtTheNextTick()
{
    MainFixture f;
    f.setDuration(0, 5, 0);
    f.main.SubStart();
    f.time.advance(3 * kSecond);
    f.time.jumpWallClock(600);
    f.time.advance(kSecond);
    QVERIFY(!f.ticking());
    QCOMPARE(f.main.TimerValue, 0);
    QVERIFY(f.shownSeconds() < 0);
}

void MainEngineTest::clockSetBackEndsWhenTheCountRunsOut()
{
    MainFixture f;
    f.setDuration(0, 0, 10);
    f.main.SubStart();
    f.time.advance(2 * kSecond + MainFixture::kTurn);
    f.time.jumpWallClock(-3600);
    f.time.advance(kSecond);
    QCOMPARE(f.shownSeconds(), 3600 + 10 - 3);
    f.time.advance(7 * kSecond); // 10 s after the start: the count reads 0
    QVERIFY(f.ticking());
    f.time.advance(kSecond);
    QVERIFY(!f.ticking());
}

void MainEngineTest::lateTicksAreResynced_data()
{
    QTest::addColumn<double>("late"); // s, the sixth tick of a minute
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<qint64>("count");
    QTest::newRow("a second late: the count, a second ahead, is left") << 1.0 << 53ll << 54ll;
    QTest::newRow("two seconds late: the count is pulled down") << 2.0 << 52ll << 52ll;
    QTest::newRow("four seconds late: the count is pulled down") << 4.0 << 50ll << 50ll;
}

// A busy machine: the count goes down a second a tick, the clock's figure
// by all the time that went by, and a count more than two seconds ahead of
// the figure is pulled down to it.
void MainEngineTest::lateTicksAreResynced()
{
    QFETCH(double, late);
    QFETCH(qint64, shown);
    QFETCH(qint64, count);
    MainFixture f;
    f.setDuration(0, 1, 0);
    f.main.SubStart();
    f.time.advance(5 * kSecond + MainFixture::kTurn);
    QCOMPARE(f.main.TimerValue, 55);
    QCOMPARE(f.shownSeconds(), 55);
    f.time.jumpWallClock(late);
    f.time.advance(kSecond);
    QCOMPARE(f.shownSeconds(), shown);
    QCOMPARE(f.main.TimerValue, count);
}

void MainEngineTest::timeUpLeavesTheTimeUpState_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("shown") << "shown";
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("hidden") << "hidden";
}

void MainEngineTest::timeUpLeavesTheTimeUpState()
{
    QFETCH(QString, window);
    MainFixture f;
    f.setDuration(0, 0, 3);
    f.main.SubStart();
    f.settle();
    if (window == QLatin1String("minimised"))
        f.main.widget()->showMinimized();
    else if (window == QLatin1String("hidden"))
        f.main.widget()->hide();
    QVERIFY(f.main.ZRButtonPause->visible());
    f.main.SubShowFull(true);
    f.time.advance(3 * kSecond);
    QVERIFY(!f.main.ZRButtonPause->visible());
    QVERIFY(f.main.winActive);
    QVERIFY(f.main.isVisible());
    QVERIFY(!f.main.isMinimized());
    QVERIFY(MainFixture::bandShown());
    QVERIFY(f.main.ZRButtonStart->IsStarted);
    f.time.advance(10 * kSecond);
    QCOMPARE(f.main.TimerValue, 0); // the display stays frozen at the end
}

void MainEngineTest::timeUpEffectsInOrder()
{
    FakeSoundClips sounds;
    MainFixture f;
    FakeSoundClip* alarm = openedSound(f, QStringLiteral("Ripple")); // the first run's sound
    QVERIFY(alarm);
    QString whenTheAlarmStarts;
    alarm->onPlay = [&] {
        whenTheAlarmStarts = QStringLiteral("ticking %1, count %2, active %3, pause %4, band %5, ready %6")
                                 .arg(f.ticking())
                                 .arg(f.main.TimerValue)
                                 .arg(f.main.winActive)
                                 .arg(f.main.ZRButtonPause->visible())
                                 .arg(MainFixture::bandShown())
                                 .arg(alarm->prepared && alarm->outputOpen);
    };
    f.setDuration(0, 0, 2);
    f.main.SubStart();
    f.settle();
    QVERIFY(!f.main.winActive); // no activation yet
    f.time.advance(2 * kSecond);
    // The tick is off and the full view left before the alarm; the pause
    // button goes and the band comes after it. The sound was made ready.
    QCOMPARE(whenTheAlarmStarts, QStringLiteral("ticking 0, count 0, active 1, pause 1, band 0, ready 1"));
    QCOMPARE(alarm->plays, 1);
    QCOMPARE(alarm->volume, 50);
    QVERIFY(!f.main.ZRButtonPause->visible());
    QVERIFY(MainFixture::bandShown());

    f.main.SubStop();
    QVERIFY(!alarm->isPlaying());
}

void MainEngineTest::theAlarmIsReadyForTheEnd_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("outputOpensAt"); // ms after the start
    QTest::newRow("5 s: at the tick that leaves one second") << 5ll << 4000 + int(MainFixture::kTurn);
    QTest::newRow("2 s: at the first tick, one second before the end") << 2ll << 1000 + int(MainFixture::kTurn);
    QTest::newRow("1 s: at the start, one second before the end") << 1ll << 0;
}

// The chosen sound is decoded from the start on and its device opened for
// the last second only: an open device keeps the machine awake. The band is
// made then too, unshown. Once the alarm plays, nothing more is kept for it.
void MainEngineTest::theAlarmIsReadyForTheEnd()
{
    QFETCH(qint64, seconds);
    QFETCH(int, outputOpensAt);
    FakeSoundClips sounds;
    MainFixture f;
    FakeSoundClip* alarm = openedSound(f, QStringLiteral("Ripple"));
    QVERIFY(alarm);
    f.settle();
    f.setDuration(0, 0, seconds);
    QVERIFY(!alarm->prepared);

    f.main.SubStart();
    QVERIFY(alarm->prepared);
    if (outputOpensAt > 0) {
        f.time.advance(outputOpensAt - 1);
        QVERIFY(!alarm->outputOpen);
        QVERIFY(!WinAlert::existing());
        f.time.advance(1);
    }
    QVERIFY(alarm->outputOpen);
    QVERIFY(alarm->prepared);
    QVERIFY(WinAlert::existing());
    QVERIFY(!MainFixture::bandShown());
    QCOMPARE(alarm->plays, 0);

    f.time.advance(kSecond + MainFixture::kTurn);
    QVERIFY(MainFixture::bandShown());
    QCOMPARE(alarm->plays, 1);
    QVERIFY(!alarm->prepared);
    QVERIFY(!alarm->outputOpen);
}

void MainEngineTest::aNewChoiceIsMadeReadyInstead_data()
{
    QTest::addColumn<int>("choiceAt"); // ms after the start of 5 s; -1: no countdown
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<bool>("outputOpen");
    QTest::newRow("idle: nothing") << -1 << false << false;
    QTest::newRow("counting: decoded") << 1500 << true << false;
    QTest::newRow("in the last second: decoded and opened") << 4500 << true << true;
}

void MainEngineTest::aNewChoiceIsMadeReadyInstead()
{
    QFETCH(int, choiceAt);
    QFETCH(bool, prepared);
    QFETCH(bool, outputOpen);
    FakeSoundClips sounds;
    MainFixture f;
    FakeSoundClip* former = openedSound(f, QStringLiteral("Ripple"));
    FakeSoundClip* chosen = openedSound(f, QStringLiteral("Bells"));
    QVERIFY(former && chosen);
    f.settle();
    f.setDuration(0, 0, 5);
    if (choiceAt >= 0) {
        f.main.SubStart();
        f.time.advance(choiceAt);
    }

    f.main.SubSoundSelect(0);
    QCOMPARE(chosen->prepared, prepared);
    QCOMPARE(chosen->outputOpen, outputOpen);
    QVERIFY(!former->prepared);
    QVERIFY(!former->outputOpen);
}

void MainEngineTest::aPauseOrAStopReleasesTheAlarm_data()
{
    QTest::addColumn<int>("at"); // ms after the start of 5 s
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<bool>("outputOpen");
    QTest::newRow("pause") << 1500 << "pause" << false << false;
    QTest::newRow("pause in the last second") << 4500 << "pause" << false << false;
    QTest::newRow("stop") << 1500 << "stop" << false << false;
    QTest::newRow("stop in the last second") << 4500 << "stop" << false << false;
    QTest::newRow("resume") << 1500 << "resume" << true << false;
    QTest::newRow("resume in the last second") << 4500 << "resume" << true << true;
}

void MainEngineTest::aPauseOrAStopReleasesTheAlarm()
{
    QFETCH(int, at);
    QFETCH(QString, action);
    QFETCH(bool, prepared);
    QFETCH(bool, outputOpen);
    FakeSoundClips sounds;
    MainFixture f;
    FakeSoundClip* alarm = openedSound(f, QStringLiteral("Ripple"));
    QVERIFY(alarm);
    f.settle();
    f.setDuration(0, 0, 5);
    f.main.SubStart();
    f.time.advance(at);

    if (action == QLatin1String("stop")) {
        f.main.SubStop();
    } else {
        f.main.SubPause();
        if (action == QLatin1String("resume")) {
            f.time.advance(5 * kSecond);
            f.main.SubResume();
        }
    }
    QCOMPARE(alarm->prepared, prepared);
    QCOMPARE(alarm->outputOpen, outputOpen);
    // The band made for the last second goes with the device, unseen.
    QCOMPARE(WinAlert::existing() != nullptr, outputOpen);
    QVERIFY(!MainFixture::bandShown());
}

void MainEngineTest::stopFromEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("idle") << "idle";
    QTest::newRow("running") << "running";
    QTest::newRow("paused") << "paused";
    QTest::newRow("time up") << "time up";
}

void MainEngineTest::stopFromEveryState()
{
    QFETCH(QString, state);
    MainFixture f;
    f.setDuration(0, 0, 5);
    f.settle();
    if (state != QLatin1String("idle")) {
        f.main.SubStart();
        f.time.advance(state == QLatin1String("time up") ? 5 * kSecond + MainFixture::kTurn : 1500);
    }
    if (state == QLatin1String("paused"))
        f.main.SubPause();
    f.main.KeyValue = 42;
    QCOMPARE(MainFixture::bandShown(), state == QLatin1String("time up"));

    f.main.SubStop();
    QVERIFY(!f.main.ZRButtonStart->IsStarted);
    QVERIFY(!f.ticking());
    QCOMPARE(f.main.KeyValue, 0);
    // A band left up would stop the next countdown at its click.
    QVERIFY(!WinAlert::existing());
    f.settle();
    QCOMPARE(f.main.CanvasShow->width(), 0);
    QVERIFY(f.main.ZRScrollMinute->visible());
    QVERIFY(!f.main.ZRButtonPause->visible());
}

void MainEngineTest::stopDuringAPauseKeepsThePauseFaceUntilTheNextStart()
{
    MainFixture f;
    f.setDuration(0, 0, 30);
    f.main.SubStart();
    f.time.advance(1500);
    f.main.SubPause();
    f.main.SubStop();
    QVERIFY(f.main.ZRButtonPause->IsON);
    f.settle();
    f.main.SubStart();
    QVERIFY(!f.main.ZRButtonPause->IsON);
}

ZR_TEST_MAIN(MainEngineTest)
#include "MainEngineTest.moc"
