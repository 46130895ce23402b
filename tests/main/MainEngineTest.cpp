#include "TestMain.h"

#include "FakeSoundClip.h"
#include "MainFixture.h"
#include "windows/WinAlert.h"

namespace {
constexpr double kSecond = 1000;
}

class MainEngineTest : public QObject {
    Q_OBJECT
private slots:
    void countdown_data();
    void countdown();
    void zeroDurationStartsNothing();
    void pauseKeepsTheShownTime();
    void sleepingPastTheEndEndsAtTheNextTick();
    void clockSetBackEndsWhenTheCountRunsOut();
    void lateTicksAreResynced();
    void timeUpLeavesTheTimeUpState();
    void timeUpEffectsInOrder();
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
    QTest::addColumn<qint64>("shownAtStart");
    QTest::addColumn<int>("timeUpTick");
    QTest::newRow("five minutes") << 0ll << 5ll << 0ll << true << 299ll << 299;
    QTest::newRow("seconds hidden are not counted") << 1ll << 0ll << 30ll << false << 3599ll << 3599;
    QTest::newRow("one second") << 0ll << 0ll << 1ll << true << 0ll << 1;
    QTest::newRow("two seconds") << 0ll << 0ll << 2ll << true << 1ll << 1;
}

void MainEngineTest::countdown()
{
    QFETCH(qint64, hours);
    QFETCH(qint64, minutes);
    QFETCH(qint64, seconds);
    QFETCH(bool, showSeconds);
    QFETCH(qint64, shownAtStart);
    QFETCH(int, timeUpTick);
    MainFixture f;
    f.main.SubShowSeconds(showSeconds);
    f.settle();
    f.setDuration(hours, minutes, seconds);

    f.main.SubStart();
    QCOMPARE(f.shownSeconds(), shownAtStart);
    QVERIFY(f.ticking());

    f.time.advance((timeUpTick - 1) * kSecond);
    QVERIFY(f.ticking());
    QVERIFY(!WinAlert::existing());
    f.time.advance(kSecond);
    QVERIFY(!f.ticking());
    QCOMPARE(f.main.TimerValue, 0);
    QVERIFY(WinAlert::existing());
    QVERIFY(f.main.ZRButtonStart->IsStarted);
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
    f.time.advance(kSecond);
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
    f.time.advance(2 * kSecond);
    f.time.jumpWallClock(-3600);
    f.time.advance(kSecond);
    QCOMPARE(f.shownSeconds(), 3600 + 10 - 1 - 3);
    f.time.advance(7 * kSecond); // 10 s after the start: the count reads 0
    QVERIFY(f.ticking());
    f.time.advance(kSecond);
    QVERIFY(!f.ticking());
}

void MainEngineTest::lateTicksAreResynced()
{
    MainFixture f;
    f.setDuration(0, 1, 0);
    f.main.SubStart();
    f.time.advance(5 * kSecond);
    QCOMPARE(f.main.TimerValue, 55);
    f.time.jumpWallClock(4); // a busy machine: the next tick comes four seconds late
    f.time.advance(kSecond);
    QCOMPARE(f.main.TimerValue, f.shownSeconds());
    QCOMPARE(f.shownSeconds(), 49);
}

void MainEngineTest::timeUpLeavesTheTimeUpState()
{
    MainFixture f;
    f.setDuration(0, 0, 3);
    f.main.SubStart();
    f.settle();
    QVERIFY(f.main.ZRButtonPause->visible());
    f.main.SubShowFull(true);
    f.time.advance(3 * kSecond);
    QVERIFY(!f.main.ZRButtonPause->visible());
    QVERIFY(f.main.winActive);
    QVERIFY(f.main.isVisible());
    QVERIFY(WinAlert::existing());
    QVERIFY(f.main.ZRButtonStart->IsStarted);
    f.time.advance(10 * kSecond);
    QCOMPARE(f.main.TimerValue, 0); // the display stays frozen at the end
}

void MainEngineTest::timeUpEffectsInOrder()
{
    FakeSoundClips sounds;
    MainFixture f;
    FakeSoundClip* alarm = sounds.clip(QStringLiteral("Ripple.mp3")); // the first run's sound
    QVERIFY(alarm);
    QString whenTheAlarmStarts;
    alarm->onPlay = [&] {
        whenTheAlarmStarts = QStringLiteral("ticking %1, count %2, active %3, pause %4, band %5")
                                 .arg(f.ticking())
                                 .arg(f.main.TimerValue)
                                 .arg(f.main.winActive)
                                 .arg(f.main.ZRButtonPause->visible())
                                 .arg(WinAlert::existing() != nullptr);
    };
    f.setDuration(0, 0, 2);
    f.main.SubStart();
    f.settle();
    QVERIFY(!f.main.winActive); // no activation yet
    f.time.advance(kSecond);
    // The tick is off and the full view left before the alarm; the pause
    // button goes and the band comes after it.
    QCOMPARE(whenTheAlarmStarts, QStringLiteral("ticking 0, count 0, active 1, pause 1, band 0"));
    QCOMPARE(alarm->plays, 1);
    QCOMPARE(alarm->volume, 50);
    QVERIFY(!f.main.ZRButtonPause->visible());
    QVERIFY(WinAlert::existing());

    f.main.SubStop();
    QVERIFY(!alarm->isPlaying());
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
        f.time.advance(state == QLatin1String("time up") ? 5 * kSecond : 1500);
    }
    if (state == QLatin1String("paused"))
        f.main.SubPause();
    f.main.KeyValue = 42;

    f.main.SubStop();
    QVERIFY(!f.main.ZRButtonStart->IsStarted);
    QVERIFY(!f.ticking());
    QCOMPARE(f.main.KeyValue, 0);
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
