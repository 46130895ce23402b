/*
 * Checks ZRValueScroll, a vertical drum picker whose position scrollValue moves 20 units per row
 * and whose Value is a row index. Each Rig runs on a VirtualScheduler, so the picker's timers fire
 * only inside time.advance; a QSignalSpy records every ValueChanged. After a drag or wheel input,
 * TimerAdjust fires 50 ms later and starts TimerScroll, which moves one unit per 10 ms toward the
 * nearest row. TimerCheckDevice marks 200 ms of quiet, after which a wheel event is taken as a
 * notch. Most tests call settle() before giving input, so the creation timers have already run.
 * The paint tests read the RecordingGraphics ops: the background, the drum pictures and the
 * centred text rows.
 */
#include "TestMain.h"

#include "controls/ZRValueScroll.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"
#include "platform/VirtualScheduler.h"
#include "platform/Window.h"

#include <QSignalSpy>
#include <functional>
#include <limits>

using platform::Color;
using platform::RecordingGraphics;
using platform::Timer;
using platform::VirtualScheduler;

namespace {

// Set and scrollSpeed tests use these limits, because 20 or 13 times either one cannot fit in a
// qint64 and must saturate.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// One scroll event of a sequence: the time since the previous event (or since
// the start), its delta and Shift, then the position and mode it leaves.
struct Step {
    int gapMs;
    int dy;
    bool shift;
    qint64 scroll;
    bool trackpad;
};
using Steps = QList<Step>;

// One expected text of a paint; one wholly above or below the drum is not
// drawn.
struct TextRow {
    QString text;
    // The expected font size; rows shrink away from the centre row.
    double size;
    // Compared with the y of the text op (args[1]) within 0.0006.
    double baseline;
    // Such a row must not appear among the ops; it is drawn afterwards to prove it would change no
    // pixel.
    bool outOfSight = false;
};
using TextRows = QList<TextRow>;

// A picker on a window in virtual time, opened as the framework opens it.
struct Rig {
    // Declared first, so the scheduler is built before the window and picker it drives, and is
    // destroyed after them.
    VirtualScheduler time;
    platform::Window window;
    ZRValueScroll* picker;
    // Members are initialised in declaration order, so picker already points at the control when
    // the spy connects to it.
    QSignalSpy changed;

    explicit Rig(qint64 maxValue = 59)
        : picker(new ZRValueScroll(window, nullptr, QStringLiteral("ZRScrollMinute"))),
          changed(picker, &ZRValueScroll::ValueChanged)
    {
        // maxValue and Header are set before dispatchOpen, as the framework sets properties before
        // it opens a control.
        picker->maxValue = maxValue;
        picker->Header = QStringLiteral("Minutes");
        picker->dispatchOpen();
    }

    // Lets the creation timers run out: TimerAdjust at 50 ms, TimerCheckDevice at 200 ms.
    void settle() { time.advance(250); }

    // kMin stands for "nothing reported yet".
    qint64 lastReported() const { return changed.isEmpty() ? kMin : changed.last().at(0).toLongLong(); }

    bool scroll(int dy, bool shift = false)
    {
        // mods holds Shift for the wheel dispatch that follows; the Shift rows in scrollSequences
        // rely on it reaching the picker.
        platform::EventModifiers mods(shift ? Qt::ShiftModifier : Qt::NoModifier);
        // (20, 40) is the middle of the 40 x 80 picker.
        return picker->dispatchMouseWheel(20, 40, 0, dy);
    }

    QList<qint64> reported() const
    {
        QList<qint64> values;
        for (const QList<QVariant>& args : changed)
            values << args.at(0).toLongLong();
        return values;
    }
};

} // namespace

// Registering these types lets QTest columns and QFETCH carry them.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(TextRow)
Q_DECLARE_METATYPE(TextRows)

class ZRValueScrollTest : public QObject {
    Q_OBJECT
private slots:
    void creationState();
    void creationTimersRunOut();
    void pressPicksRowByBand_data();
    void pressPicksRowByBand();
    void dragTurnsAndClamps_data();
    void dragTurnsAndClamps();
    void enterAndExitReportBackgroundDragging();
    void scrollSequences_data();
    void scrollSequences();
    void shiftStepTruncatesTowardZero_data();
    void shiftStepTruncatesTowardZero();
    void snapAfterDrag_data();
    void snapAfterDrag();
    void snapRetargetsOnInputDuringAnimation();
    void snapBelowZeroAimsAtTheFloorRow();
    void resetSpringsBack();
    void setKeepsAndSaturates_data();
    void setKeepsAndSaturates();
    void inputAfterHugeSetDoesNotOverflow();
    void paintRowsAtPositions_data();
    void paintRowsAtPositions();
    void paintDrawsOnlyVisibleRows_data();
    void paintDrawsOnlyVisibleRows();
    void paintWideHeaderOverhangs();
};

void ZRValueScrollTest::creationState()
{
    VirtualScheduler time;
    platform::Window window;
    auto* picker = new ZRValueScroll(window, nullptr, QStringLiteral("ZRScrollHour"));
    // Checks the design-time defaults: 40 x 80, maxValue 24, scrollSpeed 1, TextSize 18, bold
    // text, and the three timer periods and modes.
    QCOMPARE(picker->width(), 40);
    QCOMPARE(picker->height(), 80);
    QCOMPARE(picker->maxValue, 24);
    QCOMPARE(picker->scrollSpeed, 1);
    QCOMPARE(picker->scrollValue, 0);
    QCOMPARE(picker->TextSize, 18);
    QVERIFY(picker->TextBold);
    QVERIFY(!picker->checkDeviceType);
    QCOMPARE(picker->TimerAdjust->period(), 50);
    QCOMPARE(picker->TimerAdjust->mode(), int(Timer::Single));
    QCOMPARE(picker->TimerScroll->period(), 10);
    QCOMPARE(picker->TimerScroll->mode(), int(Timer::Off));
    QCOMPARE(picker->TimerCheckDevice->period(), 200);
    QCOMPARE(picker->TimerCheckDevice->mode(), int(Timer::Single));

    // The open event selects trackpad mode whatever the owner set.
    picker->isTrackPad = false;
    picker->dispatchOpen();
    QVERIFY(picker->isTrackPad);
}

void ZRValueScrollTest::creationTimersRunOut()
{
    Rig rig;
    // At 199 ms checkDeviceType is still false; TimerCheckDevice sets it at exactly 200 ms.
    rig.time.advance(199);
    QVERIFY(!rig.picker->checkDeviceType);
    rig.time.advance(1);
    QVERIFY(rig.picker->checkDeviceType);
    rig.time.advance(1000);
    QCOMPARE(rig.picker->scrollValue, 0);
    QCOMPARE(rig.changed.count(), 0); // the first TimerAdjust finds the drum on a row
}

void ZRValueScrollTest::pressPicksRowByBand_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("y");
    QTest::addColumn<qint64>("row");

    // On row 10 (scrollValue 200): the fixed bands.
    const struct { int y; qint64 row; } bands[] = {
        {-1000, 10}, {-1, 10}, {0, 8}, {13, 8}, {14, 9}, {28, 9}, {29, 10}, {52, 10},
        {53, 11}, {65, 11}, {66, 12}, {80, 12}, {81, 10}, {5000, 10},
    };
    // Worked from 200 (row 10): y 0..13 gives row 8, y 14..28 gives 9, y 29..52 keeps 10, y 53..65
    // gives 11 and y 66..80 gives 12. Any y below 0 or above 80 keeps row 10.
    for (const auto& b : bands)
        QTest::addRow("row 10, y %d", b.y) << qint64(200) << b.y << b.row;

    // Between rows the bands count from the next larger row (Ceil).
    QTest::newRow("181 counts as row 10") << qint64(181) << 40 << qint64(10);
    QTest::newRow("199 at y 0") << qint64(199) << 0 << qint64(8);
    // 50 / 20 = 2.5, which rounds up to 3, and y 40 falls in the band that keeps the row.
    QTest::newRow("50 at y 40 selects 3") << qint64(50) << 40 << qint64(3);
    QTest::newRow("180 is row 9") << qint64(180) << 40 << qint64(9);
    // Clamped to 0 .. maxValue (59).
    QTest::newRow("value 0, y 5 clamps to 0") << qint64(0) << 5 << qint64(0);
    // 20 is row 1; row 1 - 2 = -1, which clamps to 0.
    QTest::newRow("value 1, y 5 clamps to 0") << qint64(20) << 5 << qint64(0);
    QTest::newRow("value 59, y 75 clamps to 59") << qint64(1180) << 75 << qint64(59);
    // 1160 is row 58; 58 + 2 = 60, which clamps to 59.
    QTest::newRow("value 58, y 75 clamps to 59") << qint64(1160) << 75 << qint64(59);
    // 1500 is row 75, beyond maxValue 59; even the middle band clamps it.
    QTest::newRow("set beyond max, y 40 clamps") << qint64(1500) << 40 << qint64(59);
}

void ZRValueScrollTest::pressPicksRowByBand()
{
    QFETCH(qint64, start);
    QFETCH(int, y);
    QFETCH(qint64, row);
    Rig rig;
    rig.settle();
    rig.picker->scrollValue = start;

    // The press is claimed. It records y in mDownPos for later drags, moves the drum straight onto
    // the picked row and reports that row once.
    QVERIFY(rig.picker->dispatchMouseDown(17, y));
    QCOMPARE(rig.picker->mDownPos, y);
    QCOMPARE(rig.picker->scrollValue, row * 20);
    QCOMPARE(rig.reported(), QList<qint64>{row});

    // The drum stands on a row: no snap follows.
    rig.time.advance(1000);
    // The only report after a second is the one from the press itself.
    QCOMPARE(rig.changed.count(), 1);
    QCOMPARE(rig.picker->scrollValue, row * 20);
}

void ZRValueScrollTest::dragTurnsAndClamps_data()
{
    QTest::addColumn<qint64>("maxValue");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QList<int>>("ys");       // press at the first, drag through the rest
    QTest::addColumn<QList<qint64>>("scroll"); // after each drag event

    // A drag adds the previous y minus the new y: 0 + (40 - 35) = 5, then 5 + (35 - 0) = 40, then
    // 40 + (0 - 3) = 37.
    QTest::newRow("up turns toward larger values")
        << qint64(59) << qint64(0) << QList<int>{40, 35, 0, 3} << QList<qint64>{5, 40, 37};
    // 40 + (40 - 60) = 20, then 20 + (60 - 100) = -20, which clamps to 0. mDownPos still moves to
    // 100, so y 90 gives 0 + 10 = 10.
    QTest::newRow("down stops at 0 and counts from the new y")
        << qint64(59) << qint64(40) << QList<int>{40, 60, 100, 90} << QList<qint64>{20, 0, 10};
    // maxValue 3 caps the position at 60: 60 + 40 clamps back to 60, then 60 - 10 = 50.
    QTest::newRow("up stops at maxValue x 20")
        << qint64(3) << qint64(60) << QList<int>{40, 0, 10} << QList<qint64>{60, 50};
}

void ZRValueScrollTest::dragTurnsAndClamps()
{
    QFETCH(qint64, maxValue);
    QFETCH(qint64, start);
    QFETCH(QList<int>, ys);
    QFETCH(QList<qint64>, scroll);
    Rig rig(maxValue);
    rig.settle();
    rig.picker->scrollValue = start;
    QVERIFY(rig.picker->dispatchMouseDown(20, ys.first()));
    QCOMPARE(rig.picker->scrollValue, start); // y 40 keeps the row

    for (int i = 1; i < ys.size(); ++i) {
        rig.changed.clear();
        rig.picker->dispatchMouseDrag(20, ys[i]);
        QCOMPARE(rig.picker->scrollValue, scroll[i - 1]);
        QCOMPARE(rig.picker->mDownPos, ys[i]);
        // The row at or below the position is reported during a drag.
        QCOMPARE(rig.reported(), QList<qint64>{scroll[i - 1] / 20});
    }

    rig.changed.clear();
    // The release itself emits no ValueChanged.
    rig.picker->dispatchMouseUp(20, ys.last());
    QCOMPARE(rig.changed.count(), 0);
}

void ZRValueScrollTest::enterAndExitReportBackgroundDragging()
{
    Rig rig;
    QSignalSpy spy(rig.picker, &ZRValueScroll::MoveByBackground);
    // Entering emits MoveByBackground(false) and leaving emits MoveByBackground(true); neither one
    // touches the value.
    rig.picker->dispatchMouseEnter();
    rig.picker->dispatchMouseExit();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QCOMPARE(rig.changed.count(), 0);
}

void ZRValueScrollTest::scrollSequences_data()
{
    QTest::addColumn<qint64>("maxValue");
    QTest::addColumn<qint64>("scrollSpeed");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<Steps>("steps");

    // Every sequence starts after the creation timers have run out, so its
    // first event comes after 200 ms of quiet and is taken as a wheel notch.
    QTest::newRow("wheel, then trackpad on a delta above 12, stays trackpad")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 3, false, 120, false}, {30, 15, false, 135, true}, {30, -20, false, 115, true}};
    // After quiet, even a delta of 15 moves exactly one row: 100 to 120.
    QTest::newRow("a big first delta is still one notch")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 15, false, 120, false}, {30, 15, false, 135, true}};
    // A notch takes 100 to 120. Within the burst, 12 is still a notch, rounding up to row 6 and
    // adding one row to reach 140. 13 switches to trackpad mode and is added as it stands: 153.
    QTest::newRow("12 stays wheel, 13 selects trackpad")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 1, false, 120, false}, {30, 12, false, 140, false}, {30, 13, false, 153, true}};
    // Within a burst, each negative delta of any size is one notch down: 220, then 200, then 180.
    QTest::newRow("negative deltas never select trackpad")
        << qint64(59) << qint64(1) << qint64(200)
        << Steps{{0, 1, false, 220, false}, {30, -30, false, 200, false}, {30, -500, false, 180, false}};
    // A zero delta only rounds up to the next row, 101 to 120, and adds no row; from 100 the same
    // step stays at 100.
    QTest::newRow("zero delta after quiet lands on the next row up, wheel mode")
        << qint64(59) << qint64(1) << qint64(101)
        << Steps{{0, 0, false, 120, false}};
    // 101 first rounds up to row 6 (120), and then -1 moves one row down to 100.
    QTest::newRow("wheel between rows: Ceil, then one row")
        << qint64(59) << qint64(1) << qint64(101)
        << Steps{{0, -1, false, 100, false}};
    // A zero delta within 200 ms switches to trackpad without moving the drum, so the following 4
    // adds exactly 4.
    QTest::newRow("zero delta within a burst selects trackpad")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 0, false, 100, false}, {30, 0, false, 100, true}, {30, 4, false, 104, true}};
    QTest::newRow("199 ms apart is one burst")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 15, false, 120, false}, {199, 15, false, 135, true}};
    QTest::newRow("200 ms apart starts a new burst in wheel mode")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 15, false, 120, false}, {30, 15, false, 135, true}, {30, 0, false, 135, true},
                 // 50 ms later the snap takes 135 to 140, then 200 ms pass
                 {200, 3, false, 160, false}};
    // 100 + 2.5 x 4 = 110, then + 4 x scrollSpeed 1 = 114.
    QTest::newRow("shift in trackpad: 2.5x truncated, then 1x")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 0, false, 100, false}, {30, 0, false, 100, true}, {30, 4, true, 114, true}};
    QTest::newRow("shift in trackpad, negative: 92.5 truncates to 92, then 89")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 0, false, 100, false}, {30, 0, false, 100, true}, {30, -3, true, 89, true}};
    QTest::newRow("shift in trackpad, odd positive: 107.5 truncates to 107, then 110")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 0, false, 100, false}, {30, 0, false, 100, true}, {30, 3, true, 110, true}};
    QTest::newRow("shift plays no part in wheel mode")
        << qint64(59) << qint64(1) << qint64(100)
        << Steps{{0, 4, true, 120, false}};
    // With scrollSpeed 3: 100 + 5 x 3 = 115. With Shift, 115 + 2.5 x 2 = 120 and then + 2 x 3 =
    // 126; the 2.5 part is not multiplied by scrollSpeed.
    QTest::newRow("scrollSpeed multiplies the trackpad delta")
        << qint64(59) << qint64(3) << qint64(100)
        << Steps{{0, 0, false, 100, false}, {30, 0, false, 100, true}, {30, 5, false, 115, true},
                 {30, 2, true, 126, true}};
    // 1180 is 59 x 20. Both the notch and the trackpad delta clamp there, and each event still
    // reports row 59.
    QTest::newRow("wheel at maxValue stays and still reports")
        << qint64(59) << qint64(1) << qint64(1180)
        << Steps{{0, 3, false, 1180, false}, {30, 15, false, 1180, true}};
    QTest::newRow("wheel at 0 stays at 0")
        << qint64(59) << qint64(1) << qint64(0)
        << Steps{{0, -1, false, 0, false}, {30, -1, false, 0, false}};
    // maxValue 2 caps the position at 40: 20 + 30 clamps to 40, and 40 - 100 clamps to 0.
    QTest::newRow("trackpad clamps both ends")
        << qint64(2) << qint64(1) << qint64(20)
        << Steps{{0, 0, false, 20, false}, {30, 0, false, 20, true}, {30, 30, false, 40, true},
                 {30, -100, false, 0, true}};
    // 13 x kMax saturates to kMax and then clamps to 1180; -13 x kMax clamps to 0.
    QTest::newRow("huge scrollSpeed saturates, then clamps")
        << qint64(59) << kMax << qint64(100)
        << Steps{{0, 0, false, 100, false}, {30, 0, false, 100, true}, {30, 13, false, 1180, true},
                 {30, -13, false, 0, true}};
}

void ZRValueScrollTest::scrollSequences()
{
    QFETCH(qint64, maxValue);
    QFETCH(qint64, scrollSpeed);
    QFETCH(qint64, start);
    QFETCH(Steps, steps);
    Rig rig(maxValue);
    rig.picker->scrollSpeed = scrollSpeed;
    rig.settle();
    // start is set after settle, so no creation timer acts on it, and the first event still
    // follows 200 ms of quiet.
    rig.picker->scrollValue = start;

    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        rig.time.advance(step.gapMs);
        rig.changed.clear();
        QVERIFY2(!rig.scroll(step.dy, step.shift), "a scroll event is reported as not handled");
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        QVERIFY2(rig.picker->scrollValue == step.scroll,
                 where + ": scrollValue " + QByteArray::number(rig.picker->scrollValue));
        QVERIFY2(rig.picker->isTrackPad == step.trackpad, where);
        // Each wheel event leaves checkDeviceType false, even the first one, which comes after
        // settle has set it.
        QVERIFY2(!rig.picker->checkDeviceType, where);
        // Every event reports exactly once: the row at or below the position, even when the
        // position did not move.
        QVERIFY2(rig.reported() == QList<qint64>{step.scroll / 20}, where);
    }
}

void ZRValueScrollTest::shiftStepTruncatesTowardZero_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("dy");
    QTest::addColumn<qint64>("scrollSpeed");
    QTest::addColumn<qint64>("scroll");

    QTest::newRow("100 + 10, then + 4") << qint64(100) << 4 << qint64(1) << qint64(114);
    QTest::newRow("100 - 7.5 is 92, then 89") << qint64(100) << -3 << qint64(1) << qint64(89);
    QTest::newRow("100 + 7.5 is 107, then 110") << qint64(100) << 3 << qint64(1) << qint64(110);
    // Below 0 (as after Reset) truncation goes up, not down.
    QTest::newRow("-6 + 2.5 is -3, then + 5") << qint64(-6) << 1 << qint64(5) << qint64(2);
    QTest::newRow("-7 + 2.5 is -4, then + 5") << qint64(-7) << 1 << qint64(5) << qint64(1);
    QTest::newRow("-6 - 2.5 is -8, then clamped") << qint64(-6) << -1 << qint64(5) << qint64(0);
}

// In trackpad mode, Shift first adds 2.5 x dy, truncated toward zero, and then adds dy x
// scrollSpeed as usual. Truncating toward zero turns -3.5 up to -3 but 107.5 down to 107.
void ZRValueScrollTest::shiftStepTruncatesTowardZero()
{
    QFETCH(qint64, start);
    QFETCH(int, dy);
    QFETCH(qint64, scrollSpeed);
    QFETCH(qint64, scroll);
    Rig rig;
    rig.picker->scrollSpeed = scrollSpeed;
    rig.settle();
    // Two zero-delta events 30 ms apart switch the picker to trackpad without moving it; start is
    // set only afterwards.
    rig.scroll(0); // after quiet: wheel mode
    rig.time.advance(30);
    rig.scroll(0); // within the burst: trackpad mode
    QVERIFY(rig.picker->isTrackPad);
    rig.picker->scrollValue = start;
    rig.time.advance(30);
    rig.changed.clear();
    rig.scroll(dy, true);
    QCOMPARE(rig.picker->scrollValue, scroll);
    QCOMPARE(rig.reported(), QList<qint64>{scroll / 20});
}

void ZRValueScrollTest::snapAfterDrag_data()
{
    QTest::addColumn<qint64>("position"); // left by the last drag event
    QTest::addColumn<qint64>("target");

    // The target is the nearest row, 20 x Floor((p + 10) / 20): 30 gives Floor(2) = 2, so 40; 29
    // gives Floor(1.95) = 1, so 20.
    QTest::newRow("30 goes up to 40 (half-way rounds up)") << qint64(30) << qint64(40);
    QTest::newRow("29 goes down to 20") << qint64(29) << qint64(20);
    QTest::newRow("10 snaps to 20") << qint64(10) << qint64(20);
    QTest::newRow("9 snaps to 0") << qint64(9) << qint64(0);
    QTest::newRow("41 snaps to 40") << qint64(41) << qint64(40);
    QTest::newRow("on a row: no snap") << qint64(60) << qint64(60);
}

void ZRValueScrollTest::snapAfterDrag()
{
    QFETCH(qint64, position);
    QFETCH(qint64, target);
    Rig rig;
    rig.settle();
    QVERIFY(rig.picker->dispatchMouseDown(20, 40)); // row 0
    // Two drag events 20 ms apart: the snap counts from the last.
    rig.picker->dispatchMouseDrag(20, 35);
    rig.time.advance(20);
    // After the first drag the position is 5 and mDownPos is 35; 5 + (35 - (40 - position)) equals
    // position.
    rig.picker->dispatchMouseDrag(20, int(40 - position));
    QCOMPARE(rig.picker->scrollValue, position);
    QCOMPARE(rig.lastReported(), position / 20); // the row at or below, during the drag
    rig.changed.clear();

    const qint64 d = std::abs(target - position);
    const qint64 dir = target > position ? 1 : -1;
    rig.time.advance(59); // TimerAdjust fires at 50, the first step comes at 60
    QCOMPARE(rig.picker->scrollValue, position);
    // The drum moves one unit per 10 ms tick and reports only on the tick that reaches the target.
    for (qint64 i = 1; i <= d; ++i) {
        rig.time.advance(1);
        QCOMPARE(rig.picker->scrollValue, position + dir * i);
        QCOMPARE(rig.changed.count(), i == d ? 1 : 0);
        rig.time.advance(9);
    }
    // TimerScroll turns itself off once the drum arrives.
    QCOMPARE(rig.picker->TimerScroll->mode(), int(Timer::Off));
    rig.time.advance(1000);
    QCOMPARE(rig.picker->scrollValue, target);
    // When the drum already stands on a row, TimerAdjust starts nothing and nothing is reported.
    QCOMPARE(rig.reported(), d == 0 ? QList<qint64>{} : QList<qint64>{target / 20});
}

void ZRValueScrollTest::snapRetargetsOnInputDuringAnimation()
{
    Rig rig;
    rig.settle();
    QVERIFY(rig.picker->dispatchMouseDown(20, 40));
    // 0 + (40 - 10) = 30.
    rig.picker->dispatchMouseDrag(20, 10); // 30: snaps toward 40
    rig.time.advance(100);                 // steps at 60..100: 35
    QCOMPARE(rig.picker->scrollValue, 35);
    rig.picker->dispatchMouseDrag(20, 30); // 15: the running snap now aims at 20
    rig.changed.clear();
    // TimerScroll is already running and keeps its 10 ms ticks toward the new target: 15 to 20 in
    // 50 ms, with no fresh 50 ms wait.
    rig.time.advance(50);
    QCOMPARE(rig.picker->scrollValue, 20);
    QCOMPARE(rig.reported(), QList<qint64>{1});
    rig.time.advance(1000);
    QCOMPARE(rig.picker->scrollValue, 20);
    QCOMPARE(rig.reported(), QList<qint64>{1});
}

void ZRValueScrollTest::snapBelowZeroAimsAtTheFloorRow()
{
    // A Set below 0 while a snap is pending: the nearest row is
    // 20 x Floor((scrollValue + 10) / 20), so -20 (row -1) is already on it.
    Rig rig;
    rig.settle();
    QVERIFY(rig.picker->dispatchMouseDown(20, 40));
    rig.picker->dispatchMouseDrag(20, 35); // 5: TimerAdjust fires 50 ms later
    // Set(-1) moves the drum to -20 while the TimerAdjust started by the drag is still pending.
    rig.picker->Set(-1);
    rig.changed.clear();
    rig.time.advance(60); // TimerAdjust at 50, first step at 60
    // At 60 ms the drum stands at -20, row -1 has been reported, and TimerScroll has stopped.
    QCOMPARE(rig.picker->scrollValue, -20);
    QCOMPARE(rig.reported(), QList<qint64>{-1});
    QCOMPARE(rig.picker->TimerScroll->mode(), int(Timer::Off));
    rig.time.advance(1000);
    QCOMPARE(rig.picker->scrollValue, -20);
}

void ZRValueScrollTest::resetSpringsBack()
{
    Rig rig;
    rig.settle();
    rig.picker->Set(7);
    rig.changed.clear();

    // Unlike Set, Reset starts the timing again, with the first step at 60 ms. Value reads -1
    // while scrollValue climbs from -6 toward 0.
    rig.picker->Reset();
    QCOMPARE(rig.picker->Value(), -1);
    QCOMPARE(rig.picker->scrollValue, -6);
    QCOMPARE(rig.changed.count(), 0);

    rig.time.advance(59);
    QCOMPARE(rig.picker->scrollValue, -6);
    // From 60 ms one unit each 10 ms: -5 at 60 ... -1 at 100, 0 at 110.
    for (int at = 60; at <= 100; at += 10) {
        rig.time.advance(at == 60 ? 1 : 10);
        QCOMPARE(rig.picker->scrollValue, qint64(-5 + (at - 60) / 10));
        QCOMPARE(rig.picker->Value(), -1);
    }
    rig.time.advance(9);
    QCOMPARE(rig.changed.count(), 0);
    rig.time.advance(1); // 110 ms after the call
    QCOMPARE(rig.picker->scrollValue, 0);
    // Row 0 is reported once, on the tick that reaches 0.
    QCOMPARE(rig.reported(), QList<qint64>{0});
    rig.time.advance(1000);
    QCOMPARE(rig.reported(), QList<qint64>{0});
}

void ZRValueScrollTest::setKeepsAndSaturates_data()
{
    QTest::addColumn<qint64>("v");
    QTest::addColumn<qint64>("scroll");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("afterScroll"); // position after the next wheel notch up

    // Set stores v x 20: 12 gives 240, and the next notch gives 260.
    QTest::newRow("within range") << qint64(12) << qint64(240) << qint64(12) << qint64(260);
    QTest::newRow("beyond maxValue stays until input clamps")
        << qint64(75) << qint64(1500) << qint64(75) << qint64(1180);
    QTest::newRow("negative stays until input clamps") << qint64(-3) << qint64(-60) << qint64(-3) << qint64(0);
    // 461168601842738790 x 20 = 9223372036854775800, which is 7 below kMax and still exact.
    QTest::newRow("largest exact") << qint64(461168601842738790) << qint64(9223372036854775800)
                                   << qint64(461168601842738790) << qint64(1180);
    // One more would be 9223372036854775820, so the position saturates at kMax. Value reads
    // 461168601842738790 from kMax.
    QTest::newRow("one more saturates") << qint64(461168601842738791) << kMax
                                        << qint64(461168601842738790) << qint64(1180);
    QTest::newRow("qint64 max saturates") << kMax << kMax << qint64(461168601842738790) << qint64(1180);
    // The position saturates at kMin. Value reads -461168601842738791, one below kMin / 20
    // truncated, so Value rounds down below zero.
    QTest::newRow("qint64 min saturates") << kMin << kMin << qint64(-461168601842738791) << qint64(0);
}

void ZRValueScrollTest::setKeepsAndSaturates()
{
    QFETCH(qint64, v);
    QFETCH(qint64, scroll);
    QFETCH(qint64, value);
    QFETCH(qint64, afterScroll);
    Rig rig;
    rig.settle();

    rig.picker->Set(v);
    QCOMPARE(rig.picker->scrollValue, scroll);
    QCOMPARE(rig.picker->Value(), value);
    // Set reports the resulting Value, not the argument it was given.
    QCOMPARE(rig.reported(), QList<qint64>{value});

    // Set restarts no timer: even a saturated position off a row stays.
    rig.time.advance(1000);
    QCOMPARE(rig.picker->scrollValue, scroll);
    QCOMPARE(rig.changed.count(), 1);

    // The paint draws what falls within 0 .. maxValue without trouble.
    RecordingGraphics g(40, 80);
    // With a position this far out, the paint only has to finish; the texts it draws are checked
    // elsewhere.
    rig.picker->dispatchPaint(g);

    rig.changed.clear();
    rig.scroll(1); // after quiet: a wheel notch
    QCOMPARE(rig.picker->scrollValue, afterScroll);
    QCOMPARE(rig.reported(), QList<qint64>{afterScroll / 20});
}

void ZRValueScrollTest::inputAfterHugeSetDoesNotOverflow()
{
    // Both drag cases set mDownPos by hand to make an 80-unit drag without a press, because a
    // press at y 0 or y 80 would itself move the drum to another row.
    const struct {
        const char* name;
        qint64 maxValue;
        qint64 set;
        std::function<void(Rig&)> input;
        qint64 scroll;
    } cases[] = {
        {"press below the middle at max", 59, kMax, [](Rig& r) { r.picker->dispatchMouseDown(20, 75); }, 1180},
        {"press above the middle at min", 59, kMin, [](Rig& r) { r.picker->dispatchMouseDown(20, 5); }, 0},
        {"drag down at min", 59, kMin,
         [](Rig& r) { r.picker->mDownPos = 0; r.picker->dispatchMouseDrag(20, 80); }, 0},
        {"drag up at max with a huge maxValue", kMax, kMax,
         [](Rig& r) { r.picker->mDownPos = 80; r.picker->dispatchMouseDrag(20, 0); }, kMax},
        {"wheel up at max with a huge maxValue", kMax, kMax, [](Rig& r) { r.scroll(3); }, kMax},
        {"wheel down at min with a huge maxValue", kMax, kMin, [](Rig& r) { r.scroll(-3); }, 0},
    };
    // Each case uses a fresh Rig. The input must clamp without wrapping, and the last report must
    // agree with Value.
    for (const auto& c : cases) {
        Rig rig(c.maxValue);
        rig.settle();
        rig.picker->Set(c.set);
        c.input(rig);
        QVERIFY2(rig.picker->scrollValue == c.scroll, c.name);
        QVERIFY2(rig.lastReported() == rig.picker->Value(), c.name);
    }

    // The snap from a saturated position moves toward the row below it.
    Rig rig(kMax);
    rig.settle();
    rig.picker->Set(kMax);
    // Set starts no timer, so TimerAdjust is started here; 60 ms later the first step takes kMax
    // to kMax - 1.
    rig.picker->TimerAdjust->reset();
    rig.time.advance(60);
    QCOMPARE(rig.picker->scrollValue, kMax - 1);
    rig.time.advance(1000);
    // The snap goes down 7 units from kMax to 9223372036854775800, which is row
    // 461168601842738790.
    QCOMPARE(rig.picker->scrollValue, qint64(9223372036854775800));
    QCOMPARE(rig.lastReported(), qint64(461168601842738790));
}

void ZRValueScrollTest::paintRowsAtPositions_data()
{
    QTest::addColumn<qint64>("scroll");
    QTest::addColumn<TextRows>("rows");

    // The rows drawn for TextSize 17 and a height of 80; the header first.
    QTest::newRow("s 0") << qint64(0)
                         << TextRows{{"Minutes", 7.5, 20}, {"00", 17, 43.995}, {"01", 13, 62.976},
                                     {"02", 9, 77.690}, {"03", 5, 84.582}};
    // At 40, row 02 sits at baseline 43.995, where row 00 sat at 0. The header has moved above the
    // drum and is not drawn.
    QTest::newRow("s 40") << qint64(40)
                          << TextRows{{"Minutes", 2.5, -20, true}, {"00", 9, 7.456}, {"01", 13, 24.303},
                                      {"02", 17, 43.995}, {"03", 13, 62.976}, {"04", 9, 77.690},
                                      {"05", 5, 84.582}};
    QTest::newRow("s 50") << qint64(50)
                          << TextRows{{"Minutes", 2.5, -20, true}, {"00", 7, 1.210}, {"01", 11, 15.302},
                                      {"02", 15, 34.016}, {"03", 15, 53.797}, {"04", 11, 71.089},
                                      {"05", 7, 82.336}};
    // Between the table's positions the sizes are fractional, in single precision.
    QTest::newRow("s 3") << qint64(3)
                         << TextRows{{"Minutes", 7.125, 17}, {"00", double(16.4f), 40.9999},
                                     {"01", double(13.6f), 60.314}, {"02", double(9.6f), 75.8947},
                                     {"03", double(5.6f), 84.1866}};
    // The spring-back after Reset: header at y 25, 00 at y 45.
    QTest::newRow("s -5") << qint64(-5)
                          << TextRows{{"Minutes", 8.125, 25}, {"00", 16, 48.946}, {"01", 12, 67.193},
                                      {"02", 8, 80.285}};
}

void ZRValueScrollTest::paintRowsAtPositions()
{
    QFETCH(qint64, scroll);
    QFETCH(TextRows, rows);
    Rig rig;
    // Paint needs no timers, so this test does not settle.
    rig.picker->TextSize = 17;
    rig.picker->scrollValue = scroll;

    RecordingGraphics g(40, 80);
    int opsAtBackground = -1;
    connect(rig.picker, &ZRValueScroll::PaintBackground, rig.picker, [&](platform::Graphics& bg) {
        QCOMPARE(&bg, static_cast<platform::Graphics*>(&g));
        opsAtBackground = int(g.ops().size());
        // The picker sets every text attribute it draws with itself.
        bg.setBold(true);
        bg.setTextSize(30);
        bg.setColor(Color::rgb(128, 128, 128));
        bg.fillRect(0, 0, 40, 80);
    });
    rig.picker->dispatchPaint(g);
    // Zero ops before the handler ran shows PaintBackground is emitted before the picker records
    // anything, on the same Graphics passed to dispatchPaint.
    QCOMPARE(opsAtBackground, 0);

    TextRows inSight;
    TextRows outOfSight;
    for (const TextRow& row : rows)
        (row.outOfSight ? outOfSight : inSight).append(row);

    // The ground, the whole drum, the rows in sight, then the two ends of the drum again.
    const auto& ops = g.ops();
    QCOMPARE(ops.size(), 1 + 1 + inSight.size() + 2);
    QCOMPARE(ops[0].kind, QStringLiteral("rect"));
    // Each source rect is twice its destination: the drum picture is 80 x 160 pixels for the 40 x
    // 80 control. The end pictures cover y 0..26 at the top and y 50..80 at the bottom.
    const QList<QVector<double>> pictures = {
        {0, 0, 40, 80, 0, 0, 80, 160},
        {0, 0, 40, 26, 0, 0, 80, 52},
        {0, 50, 40, 30, 0, 100, 80, 60},
    };
    // The whole drum comes right after the ground, and the two end pictures come last.
    const int pictureAt[] = {1, int(ops.size()) - 2, int(ops.size()) - 1};
    for (int i = 0; i < 3; ++i) {
        const auto& op = ops[pictureAt[i]];
        QCOMPARE(op.kind, QStringLiteral("picture"));
        QCOMPARE(op.args, pictures[i]);
        QVERIFY(op.picture);
        QCOMPARE(op.picture->pixelWidth(), 80);
        QCOMPARE(op.picture->pixelHeight(), 160);
    }

    RecordingGraphics measure(40, 80);
    measure.setFontName(QStringLiteral("System"));
    // measure repeats each row's font name, size and weight, so its textWidth gives the expected
    // centred x, (40 - width) / 2.
    for (int i = 0; i < inSight.size(); ++i) {
        const auto& op = ops[2 + i];
        const TextRow& want = inSight[i];
        const bool header = want.text == rig.picker->Header;
        QCOMPARE(op.kind, QStringLiteral("text"));
        QCOMPARE(op.text, want.text);
        QCOMPARE(op.textSize, want.size);
        QCOMPARE(op.bold, !header);
        QCOMPARE(op.color, Color::rgb(32, 32, 32));
        QVERIFY2(std::abs(op.args[1] - want.baseline) < 0.0006,
                 qPrintable(want.text + QStringLiteral(" baseline %1").arg(op.args[1], 0, 'f', 4)));
        measure.setTextSize(want.size);
        measure.setBold(!header);
        const double x = (40 - measure.textWidth(want.text)) / 2;
        QVERIFY2(std::abs(op.args[0] - x) < 1e-9, qPrintable(want.text));
    }

    // Drawn, a row out of sight would change no pixel.
    const QImage painted = g.image().copy();
    platform::Graphics& canvas = g;
    // Each out-of-sight row is drawn with the attributes it would have had; the image must stay
    // identical to the copy.
    for (const TextRow& row : outOfSight) {
        canvas.setBold(row.text != rig.picker->Header);
        canvas.setTextSize(row.size);
        canvas.drawText(row.text, (40 - canvas.textWidth(row.text)) / 2, row.baseline);
    }
    QCOMPARE(g.image(), painted);
}

void ZRValueScrollTest::paintDrawsOnlyVisibleRows_data()
{
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("height");
    QTest::addColumn<qint64>("maxValue");
    QTest::addColumn<qint64>("scroll");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("sizes");

    QTest::newRow("at rest on 0: nothing above the header")
        << 17 << 80 << qint64(59) << qint64(0) << QStringList{"Minutes", "00", "01", "02", "03"}
        << QList<double>{7.5, 17, 13, 9, 5};
    // 59 is the last row, and no text is drawn past maxValue.
    QTest::newRow("at maxValue: nothing below it")
        << 17 << 80 << qint64(59) << qint64(1180) << QStringList{"56", "57", "58", "59"}
        << QList<double>{5, 9, 13, 17};
    // Values below 10 show with two digits, as "00" does, and values from 100 up show in full.
    QTest::newRow("100 and more in three digits")
        << 17 << 80 << qint64(200) << qint64(2000)
        << QStringList{"97", "98", "99", "100", "101", "102", "103"} << QList<double>{5, 9, 13, 17, 13, 9, 5};
    // With TextSize 9 the sizes fall 9, 5, 1, and size 1 is still drawn.
    QTest::newRow("size 1 is drawn")
        << 9 << 80 << qint64(59) << qint64(0) << QStringList{"Minutes", "00", "01", "02"}
        << QList<double>{7.5, 9, 5, 1};
    // 03 at size 2 lies wholly below the drum: it would cost a font for nothing.
    QTest::newRow("a row out of sight is not drawn")
        << 14 << 80 << qint64(59) << qint64(0) << QStringList{"Minutes", "00", "01", "02"}
        << QList<double>{7.5, 14, 10, 6};
    // With TextSize 12 the next size would be 0, so that row is skipped.
    QTest::newRow("size 0 is not drawn")
        << 12 << 80 << qint64(59) << qint64(0) << QStringList{"Minutes", "00", "01", "02"}
        << QList<double>{7.5, 12, 8, 4};
    QTest::newRow("a tall picker drops the header at size 0 and rows below 1")
        << 17 << 160 << qint64(59) << qint64(20)
        << QStringList{"00", "01", "02", "03", "04", "05", "06", "07"}
        << QList<double>{5, 9, 13, 17, 13, 9, 5, 1};
    // At -60 every row below 0 is skipped; only the header and 00 remain, both at size 5.
    QTest::newRow("rows below 0 draw nothing")
        << 17 << 80 << qint64(59) << qint64(-60) << QStringList{"Minutes", "00"} << QList<double>{5, 5};
    // At kMax no row of 0..59 is anywhere near the drum, so no text is drawn.
    QTest::newRow("far outside the range draws no text")
        << 17 << 80 << qint64(59) << kMax << QStringList{} << QList<double>{};
}

void ZRValueScrollTest::paintDrawsOnlyVisibleRows()
{
    QFETCH(int, textSize);
    QFETCH(int, height);
    QFETCH(qint64, maxValue);
    QFETCH(qint64, scroll);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, sizes);
    Rig rig(maxValue);
    rig.picker->TextSize = textSize;
    rig.picker->scrollValue = scroll;
    RecordingGraphics g(40, height);
    rig.picker->dispatchPaint(g);

    QStringList drawn;
    QList<double> drawnSizes;
    for (const auto& op : g.ops(QStringLiteral("text"))) {
        drawn << op.text;
        drawnSizes << op.textSize;
    }
    QCOMPARE(drawn, texts);
    QCOMPARE(drawnSizes, sizes);
    // The three pictures are drawn whatever text appears.
    QCOMPARE(g.ops(QStringLiteral("picture")).size(), 3);
}

void ZRValueScrollTest::paintWideHeaderOverhangs()
{
    Rig rig;
    rig.picker->TextSize = 17;
    // The header keeps size 7.5 and centres at a negative x, (40 - w) / 2; it is neither shrunk
    // nor clipped to fit.
    rig.picker->Header = QStringLiteral("A header much wider than the drum");
    // With TextBold false, the values are drawn without bold as well.
    rig.picker->TextBold = false;
    RecordingGraphics g(40, 80);
    rig.picker->dispatchPaint(g);
    const auto texts = g.ops(QStringLiteral("text"));
    QVERIFY(!texts.isEmpty());
    const auto& header = texts.first();
    QCOMPARE(header.text, rig.picker->Header);
    QCOMPARE(header.textSize, 7.5);
    RecordingGraphics measure(40, 80);
    measure.setTextSize(7.5);
    const double w = measure.textWidth(header.text);
    QVERIFY(w > 40);
    QVERIFY(std::abs(header.args[0] - (40 - w) / 2) < 1e-9);
    // Values follow TextBold, the header is never bold.
    for (const auto& op : texts)
        QVERIFY(!op.bold);
}

ZR_TEST_MAIN(ZRValueScrollTest)
#include "ZRValueScrollTest.moc"
