/*
 * Tests how the main window handles typed keys: digits shift into the hours, minutes and seconds
 * label, Escape resets the pickers, a typing timeout applies, and Return, Enter, Space and other
 * keys start, stop, pause or pass through depending on the countdown state. Each test builds a
 * fresh MainFixture, whose clock is advanced by hand, and drives Main through dispatchKeyDown,
 * SubStart and SubPause. It then reads back the label, KeyValue, the Start and Pause buttons and
 * whether the fixture is ticking. The data-driven tests pair a _data table with a body that
 * fetches one row at a time.
 */
#include "TestMain.h"

#include "MainFixture.h"
#include "platform/System.h"

namespace {
// Carriage return, the key the dispatch tables below treat as Return.
const QString kReturn(QChar(13));
const QString kEnter(QChar(3));
const QString kEscape(QChar(27));
const QString kSpace(QChar(32));
// A code point in the Unicode private-use range, which the table below uses for the Clear key.
const QString kClear(QChar(0xF739));

// Feeds each character as its own key-down, ignoring whether Main consumed it; tests that care
// about the result call dispatchKeyDown directly.
void type(Main& main, const QString& keys)
{
    for (const QChar key : keys)
        main.dispatchKeyDown(QString(key));
}
} // namespace

class MainEntryTest : public QObject {
    Q_OBJECT
private slots:
    void digits_data();
    void digits();
    void zeroDisablesStartAndFocusesMinutes();
    void returnOnAZeroDurationIsAnOrdinaryKey();
    void typingTimesOutAfterFourSeconds();
    void aLetterRestartsTheTimeoutOnly();
    void escapeSpringsThePickersBackToZero();
    void keyDispatch_data();
    void keyDispatch();
    void commandWCloses();
    void labelFollowsThePickers_data();
    void labelFollowsThePickers();
};

// Each row lists the label after every key in turn. Digits shift in from the right, and a field
// past its bound either clamps or starts over. With seconds shown, 234567 clamps to 23:45:59.
// "1000" then 5 clamps the hours to 23:05, but "1001" then 5 starts over at 00:05.
void MainEntryTest::digits_data()
{
    QTest::addColumn<bool>("showSeconds");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("startEnabled");
    QTest::newRow("six digits with seconds") << true << "1234567"
        << QStringList{"00:00:01", "00:00:12", "00:01:23", "00:12:34", "01:23:45", "12:34:56", "23:45:59"} << true;
    QTest::newRow("eighth digit starts over") << true << "12345679"
        << QStringList{"00:00:01", "00:00:12", "00:01:23", "00:12:34", "01:23:45", "12:34:56", "23:45:59", "00:00:09"} << true;
    QTest::newRow("four digits without seconds") << false << "12345"
        << QStringList{"00:01", "00:12", "01:23", "12:34", "00:05"} << true;
    QTest::newRow("1000 then 5 clamps the hours") << false << "10005"
        << QStringList{"00:01", "00:10", "01:00", "10:00", "23:05"} << true;
    QTest::newRow("1001 then 5 starts over") << false << "10015"
        << QStringList{"00:01", "00:10", "01:00", "10:01", "00:05"} << true;
    QTest::newRow("99 minutes clamp") << false << "99" << QStringList{"00:09", "00:59"} << true;
    // The point shifts in two zeros: 5 becomes 500, read as 00:05:00.
    QTest::newRow("point appends two zeros") << true << "5." << QStringList{"00:00:05", "00:05:00"} << true;
    QTest::newRow("point without seconds") << false << "2." << QStringList{"00:02", "02:00"} << true;
    // 23596 shows as 02:35:59 with the seconds clamped, and the point then overflows, giving a
    // zero duration and a disabled Start.
    QTest::newRow("point past the bound starts over") << true << "23596."
        << QStringList{"00:00:02", "00:00:23", "00:02:35", "00:23:59", "02:35:59", "00:00:00"} << false;
    QTest::newRow("zero alone") << true << "0" << QStringList{"00:00:00"} << false;
}

void MainEntryTest::digits()
{
    QFETCH(bool, showSeconds);
    QFETCH(QString, keys);
    QFETCH(QStringList, labels);
    QFETCH(bool, startEnabled);
    MainFixture f;
    // Seconds visibility is set before settle so the label format, six or four digits, is fixed
    // before any key arrives.
    f.main.SubShowSeconds(showSeconds);
    f.settle();
    QStringList shown;
    for (const QChar key : keys) {
        // Every key in these rows must be consumed; the label is sampled after each one.
        QVERIFY(f.main.dispatchKeyDown(QString(key)));
        shown << f.main.myLabelTime;
    }
    QCOMPARE(shown, labels);
    QCOMPARE(f.main.ZRButtonStart->enabled(), startEnabled);
}

void MainEntryTest::zeroDisablesStartAndFocusesMinutes()
{
    MainFixture f;
    f.main.show();
    f.main.setFocus();
    type(f.main, QStringLiteral("0"));
    QVERIFY(!f.main.ZRButtonStart->enabled());
    QVERIFY(f.main.ZRScrollMinute->hasFocus());
}

// With a zero duration there is nothing to start, so Return is consumed like any other key and the
// countdown stays idle.
void MainEntryTest::returnOnAZeroDurationIsAnOrdinaryKey()
{
    MainFixture f;
    type(f.main, QStringLiteral("0"));
    QVERIFY(f.main.dispatchKeyDown(kReturn));
    QVERIFY(!f.ticking());
    QVERIFY(!f.main.ZRButtonStart->IsStarted);
}

// The typing buffer survives a 3999 ms gap, so "1" then "2" builds 12. It is cleared 4001 ms after
// the last digit, so the next "3" starts a new entry at 00:00:03.
void MainEntryTest::typingTimesOutAfterFourSeconds()
{
    MainFixture f;
    type(f.main, QStringLiteral("1"));
    f.time.advance(3999);
    type(f.main, QStringLiteral("2"));
    QCOMPARE(f.main.KeyValue, 12);
    f.time.advance(4001);
    QCOMPARE(f.main.KeyValue, 0);
    type(f.main, QStringLiteral("3"));
    QCOMPARE(f.main.myLabelTime, QStringLiteral("00:00:03"));
}

// The letter is consumed without changing KeyValue but restarts the timer. After 3000 + 3000 ms,
// only 3000 ms have passed since the letter, so "2" still appends to give 12.
void MainEntryTest::aLetterRestartsTheTimeoutOnly()
{
    MainFixture f;
    type(f.main, QStringLiteral("1"));
    f.time.advance(3000);
    QVERIFY(f.main.dispatchKeyDown(QStringLiteral("a")));
    QCOMPARE(f.main.KeyValue, 1);
    f.time.advance(3000);
    type(f.main, QStringLiteral("2"));
    QCOMPARE(f.main.KeyValue, 12);
}

void MainEntryTest::escapeSpringsThePickersBackToZero()
{
    MainFixture f;
    type(f.main, QStringLiteral("123"));
    QVERIFY(f.main.dispatchKeyDown(kEscape));
    QCOMPARE(f.main.KeyValue, 0);
    // The picker reads -1 mid-animation; the label reaches zero only after the clock moves 200 ms
    // on.
    QCOMPARE(f.main.ZRScrollMinute->Value(), -1); // still springing back
    f.time.advance(200);
    QCOMPARE(f.main.myLabelTime, QStringLiteral("00:00:00"));
    QVERIFY(!f.main.ZRButtonStart->enabled());
}

// Each row gives a starting state, a key, whether dispatchKeyDown must consume it, and the
// resulting state. While running, Escape and digits are not consumed, so typing cannot edit a live
// countdown.
void MainEntryTest::keyDispatch_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("after");
    QTest::newRow("idle: return starts") << "idle" << kReturn << true << "running";
    QTest::newRow("idle: enter starts") << "idle" << kEnter << true << "running";
    QTest::newRow("idle: tab is swallowed") << "idle" << QString(QChar(9)) << true << "idle";
    QTest::newRow("idle: clear resets") << "idle" << kClear << true << "idle";
    QTest::newRow("running: return stops") << "running" << kReturn << true << "idle";
    QTest::newRow("running: space pauses") << "running" << kSpace << true << "paused";
    QTest::newRow("running: escape passes") << "running" << kEscape << false << "running";
    QTest::newRow("running: digit passes") << "running" << "5" << false << "running";
    QTest::newRow("paused: space resumes") << "paused" << kSpace << true << "running";
    QTest::newRow("paused: return stops") << "paused" << kReturn << true << "idle";
}

void MainEntryTest::keyDispatch()
{
    QFETCH(QString, state);
    QFETCH(QString, key);
    QFETCH(bool, consumed);
    QFETCH(QString, after);
    MainFixture f;
    // Two minutes (hours, minutes, seconds), so Start has a non-zero duration to act on.
    f.setDuration(0, 2, 0);
    if (state != QLatin1String("idle"))
        f.main.SubStart();
    if (state == QLatin1String("paused"))
        f.main.SubPause();

    QCOMPARE(f.main.dispatchKeyDown(key), consumed);

    // Idle means not started; a started countdown is paused when the Pause button is on, else
    // running.
    const QString now = !f.main.ZRButtonStart->IsStarted ? QStringLiteral("idle")
                        : f.main.ZRButtonPause->IsON     ? QStringLiteral("paused")
                                                         : QStringLiteral("running");
    QCOMPARE(now, after);
    // The fixture's clock must tick only in the running state, never while idle or paused.
    QCOMPARE(f.ticking(), after == QLatin1String("running"));
}

// Uses the W key with the Control modifier built into the command value; dispatch must consume it
// and close the window.
void MainEntryTest::commandWCloses()
{
    MainFixture f;
    platform::EventModifiers command(Qt::ControlModifier);
    QVERIFY(f.main.dispatchKeyDown(QStringLiteral("w")));
    QVERIFY(f.main.isClosed());
}

// A duration of 1 h 2 min 7 s shows as 01:02:07 with seconds and 01:02 without.
void MainEntryTest::labelFollowsThePickers_data()
{
    QTest::addColumn<bool>("showSeconds");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("startEnabled");
    QTest::newRow("seconds shown") << true << 7ll << "01:02:07" << true;
    QTest::newRow("seconds hidden") << false << 7ll << "01:02" << true;
}

void MainEntryTest::labelFollowsThePickers()
{
    QFETCH(bool, showSeconds);
    QFETCH(qint64, seconds);
    QFETCH(QString, label);
    QFETCH(bool, startEnabled);
    MainFixture f;
    f.main.SubShowSeconds(showSeconds);
    f.setDuration(1, 2, seconds);
    QCOMPARE(f.main.myLabelTime, label);
    QCOMPARE(f.main.ZRButtonStart->enabled(), startEnabled);

    // Only the seconds left while they are hidden: a zero duration.
    f.setDuration(0, 0, seconds);
    QCOMPARE(f.main.ZRButtonStart->enabled(), showSeconds);
}

ZR_TEST_MAIN(MainEntryTest)
#include "MainEntryTest.moc"
