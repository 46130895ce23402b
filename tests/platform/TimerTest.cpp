/*
 * Drives Timer on the virtual time of a VirtualScheduler, so each advance fires exactly the
 * periods it passes over. Checks the modes, reset, a timer stopped from its own action, the order
 * of timers due within one advance, and that moving the wall clock fires nothing.
 */
#include "TestMain.h"

#include "platform/Timer.h"
#include "platform/VirtualScheduler.h"

#include <QSignalSpy>

using platform::Timer;
using platform::VirtualScheduler;

class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void firesByMode_data();
    void firesByMode();
    void resetRestartsThePeriod();
    void resetMakesAnOffTimerFireOnceMore();
    void actionMayStopItsOwnTimer();
    void dueTimersFireInTimeOrder();
    void wallClockJumpsWithoutFiringTimers();
};

void TimerTest::firesByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("advanceMs");
    QTest::addColumn<int>("fired");
    // The modes are plain numbers, named by the rows as off, once and repeating; with a period of
    // 1000, 5000 ms holds 5 periods and 999 ms none.
    QTest::newRow("off never fires") << 0 << 5000.0 << 0;
    QTest::newRow("once fires once") << 1 << 5000.0 << 1;
    QTest::newRow("once not before its period") << 1 << 999.0 << 0;
    QTest::newRow("repeating fires every period") << 2 << 5000.0 << 5;
}

void TimerTest::firesByMode()
{
    QFETCH(int, mode);
    QFETCH(double, advanceMs);
    QFETCH(int, fired);
    VirtualScheduler time;
    Timer timer(nullptr, 1000, mode);
    QSignalSpy spy(&timer, &Timer::action);
    time.advance(advanceMs);
    QCOMPARE(spy.count(), fired);
}

void TimerTest::resetRestartsThePeriod()
{
    VirtualScheduler time;
    Timer timer(nullptr, 50, Timer::Single);
    QSignalSpy spy(&timer, &Timer::action);
    // A reset at 40 moves the firing to 90: nothing at 80, one at 90.
    time.advance(40);
    timer.reset();
    time.advance(40);
    QCOMPARE(spy.count(), 0);
    time.advance(10);
    QCOMPARE(spy.count(), 1);
}

void TimerTest::resetMakesAnOffTimerFireOnceMore()
{
    VirtualScheduler time;
    Timer timer(nullptr, 4000, Timer::Single);
    QSignalSpy spy(&timer, &Timer::action);
    time.advance(4000);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(timer.mode(), int(Timer::Off));

    timer.reset();
    // A reset arms the timer for one more firing only: 10000 ms, two and a half periods, takes the
    // count from 1 to just 2.
    time.advance(10000);
    QCOMPARE(spy.count(), 2);
}

void TimerTest::actionMayStopItsOwnTimer()
{
    VirtualScheduler time;
    Timer timer(nullptr, 10, Timer::Multiple);
    int ticks = 0;
    connect(&timer, &Timer::action, [&](Timer* t) {
        if (++ticks == 3)
            t->setMode(Timer::Off);
    });
    // A period of 10 over 1000 ms would give 100 ticks; turning the timer off in the third tick
    // stops it at 30 ms and disarms it.
    time.advance(1000);
    QCOMPARE(ticks, 3);
    QVERIFY(!time.isArmed(timer));
}

void TimerTest::dueTimersFireInTimeOrder()
{
    VirtualScheduler time;
    QStringList order;
    Timer slow(nullptr, 30, Timer::Single);
    Timer fast(nullptr, 20, Timer::Multiple);
    connect(&slow, &Timer::action, [&] { order << QStringLiteral("slow@%1").arg(time.nowMs()); });
    connect(&fast, &Timer::action, [&] { order << QStringLiteral("fast@%1").arg(time.nowMs()); });
    time.advance(60);
    // Within one advance, each action runs at its own due time, as nowMs shows, and the single
    // slow timer fires only once.
    QCOMPARE(order, (QStringList{"fast@20", "slow@30", "fast@40", "fast@60"}));
}

void TimerTest::wallClockJumpsWithoutFiringTimers()
{
    VirtualScheduler time(1000.0);
    Timer timer(nullptr, 1000, Timer::Multiple);
    QSignalSpy spy(&timer, &Timer::action);
    time.jumpWallClock(-3600);
    QCOMPARE(time.wallClockSeconds(), 1000.0 - 3600);
    QCOMPARE(spy.count(), 0);
    // Only advance moves the wall clock, here by 2.5 s; the hour's jump back fired nothing, and
    // the timer fires at 1000 and 2000.
    time.advance(2500);
    QCOMPARE(time.wallClockSeconds(), 1002.5 - 3600);
    QCOMPARE(spy.count(), 2);
}

ZR_TEST_MAIN(TimerTest)
#include "TimerTest.moc"
