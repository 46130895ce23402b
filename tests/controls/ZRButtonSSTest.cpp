/*
 * Tests ZRButtonSS, a 64 by 64 round start/stop button, without showing it on screen. Drawing
 * tests set its flags and Size directly, paint once into a RecordingGraphics, and compare each
 * recorded call as a string, so both content and order are checked. Mouse tests play a script of
 * steps and record the three flags after each step, plus every signal together with the flags its
 * handler saw. Other tests cover how Size is clamped to the width, how the open event sets it
 * through the same setter, that plain field writes raise no signals, and that every Size write
 * asks for a repaint.
 */
#include "TestMain.h"

#include "MouseScript.h"
#include "PaintCounter.h"

#include "controls/ZRButtonSS.h"
#include "platform/RecordingGraphics.h"
#include "platform/Window.h"

#include <QSignalSpy>
#include <QWidget>

using platform::RecordingGraphics;

namespace {

// One drawing call as "kind x y w h … @r,g,b,alpha" (framework alpha: 0 opaque).
QString describe(const RecordingGraphics::Op& op)
{
    // Starts with the kind, then each argument through QString::number, so 60.0 prints as "60"; an
    // inset disc gives "oval 2 2 60 60 @95,202,56,0".
    QStringList parts{op.kind};
    for (double v : op.args)
        parts << QString::number(v);
    const platform::Color c = op.color;
    parts << QStringLiteral("@%1,%2,%3,%4").arg(c.red).arg(c.green).arg(c.blue).arg(c.alpha);
    return parts.join(QLatin1Char(' '));
}

// The canvas is sized from the button's current width and height, and the strings keep the paint
// order, so a reordered veil fails the comparison.
QStringList drawn(ZRButtonSS& button)
{
    RecordingGraphics g(button.width(), button.height());
    button.dispatchPaint(g);
    QStringList calls;
    for (const auto& op : g.ops())
        calls << describe(op);
    return calls;
}

// IsStarted, MouseOver, MouseDown as three letters, capital when True.
QString flags(const ZRButtonSS& b)
{
    // For example, started, not hovered and pressed gives "SoD".
    return QString(b.IsStarted ? u'S' : u's') + QString(b.MouseOver ? u'O' : u'o')
        + QString(b.MouseDown ? u'D' : u'd');
}

// These are the expected calls at full size 64. The ring fills the whole 64 box, and the disc is
// inset by 2 on each side, so it is 60 wide.
const QString kRing64 = QStringLiteral("oval 0 0 64 64 @255,255,255,32");
const QString kGreen64 = QStringLiteral("oval 2 2 60 60 @95,202,56,0");
const QString kRed64 = QStringLiteral("oval 2 2 60 60 @210,65,62,0");
const QString kGreyDisc = QStringLiteral("oval 2 2 60 60 @195,195,195,0");
// An eight-point polygon, given as sixteen numbers, all drawn in opaque white.
const QString kPlay = QStringLiteral("polygon 26 22 27 21 28 21 42 31 42 33 28 43 27 43 26 42 @255,255,255,0");
const QString kStop = QStringLiteral("roundrect 22 22 20 20 6 6 @255,255,255,0");
// The press veil covers the full 64 box and the hover veil only the inset disc; the "size 40" row
// shows that neither follows Size.
const QString kPressVeil = QStringLiteral("oval 0 0 64 64 @16,16,16,164");
const QString kHoverVeil = QStringLiteral("oval 2 2 60 60 @16,16,16,232");

} // namespace

class ZRButtonSSTest : public QObject {
    Q_OBJECT
private slots:
    void designSizeAndInitialState();
    void faces_data();
    void faces();
    void sizeIsClamped_data();
    void sizeIsClamped();
    void openSetsFullSizeThroughTheSetter_data();
    void openSetsFullSizeThroughTheSetter();
    void mouse_data();
    void mouse();
    void ownerWritesRaiseNothing();
    void everySizeWriteRedraws();
};

void ZRButtonSSTest::designSizeAndInitialState()
{
    platform::Window window;
    ZRButtonSS button(window, nullptr, QStringLiteral("ZRButtonStart"));
    QCOMPARE(button.width(), 64);
    QCOMPARE(button.height(), 64);
    // Size stays 0 at construction even though the width is 64; the open event is what sets it
    // (see openSetsFullSizeThroughTheSetter).
    QCOMPARE(button.Size(), 0);
    QCOMPARE(flags(button), QStringLiteral("sod"));
    QCOMPARE(button.TextSize, 0);
    QVERIFY(drawn(button).isEmpty()); // Size 0 until the open event
}

void ZRButtonSSTest::faces_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("calls");

    // The disabled ring is the same call as kRing64; only the disc colour and the missing symbol
    // set the disabled face apart.
    const QString grey = QStringLiteral("oval 0 0 64 64 @255,255,255,32");
    QTest::newRow("disabled: grey face, no symbol") << false << false << false << false << 64
                                                    << QStringList{grey, kGreyDisc};
    QTest::newRow("disabled, started, hovered, pressed: still no symbol nor veil")
        << false << true << true << true << 64 << QStringList{grey, kGreyDisc};
    // At Size 20 the disabled face still draws at 64, so it ignores Size. The next row shows that
    // below 10 it draws nothing all the same.
    QTest::newRow("disabled face never shrinks") << false << false << true << false << 20
                                                 << QStringList{grey, kGreyDisc};
    QTest::newRow("disabled at size 9: nothing") << false << false << false << false << 9 << QStringList{};
    QTest::newRow("idle: green disc, play triangle") << true << false << false << false << 64
                                                     << QStringList{kRing64, kGreen64, kPlay};
    QTest::newRow("running: red disc, stop square") << true << true << false << false << 64
                                                    << QStringList{kRing64, kRed64, kStop};
    QTest::newRow("hovered") << true << false << true << false << 64
                             << QStringList{kRing64, kGreen64, kPlay, kHoverVeil};
    QTest::newRow("pressed") << true << true << false << true << 64
                             << QStringList{kRing64, kRed64, kStop, kPressVeil};
    QTest::newRow("hovered and pressed: press veil first") << true << false << true << true << 64
                                                           << QStringList{kRing64, kGreen64, kPlay, kPressVeil, kHoverVeil};
    QTest::newRow("size 9: nothing, even with veils") << true << true << true << true << 9 << QStringList{};
    // The offset is (64 - 10) / 2 = 27. The disc adds 2 to the offset and takes 4 off the size,
    // giving 29 and 6. The symbol appears only at full size.
    QTest::newRow("size 10: ring at 27, disc at 29, no symbol")
        << true << false << false << false << 10
        << QStringList{QStringLiteral("oval 27 27 10 10 @255,255,255,32"),
                       QStringLiteral("oval 29 29 6 6 @95,202,56,0")};
    // With integer division, (64 - 63) / 2 = 0, so the ring sits at 0 and the disc at 2 with size
    // 63 - 4 = 59.
    QTest::newRow("size 63: offset 0, no symbol") << true << true << false << false << 63
        << QStringList{QStringLiteral("oval 0 0 63 63 @255,255,255,32"),
                       QStringLiteral("oval 2 2 59 59 @210,65,62,0")};
    // The offset is (64 - 40) / 2 = 12 and the disc is at 14, 36 wide. The veils still use the
    // full-size strings, and no symbol is drawn because Size is below 64.
    QTest::newRow("size 40: veils still cover the whole button")
        << true << false << true << true << 40
        << QStringList{QStringLiteral("oval 12 12 40 40 @255,255,255,32"),
                       QStringLiteral("oval 14 14 36 36 @95,202,56,0"), kPressVeil, kHoverVeil};
}

void ZRButtonSSTest::faces()
{
    QFETCH(bool, enabled);
    QFETCH(bool, started);
    QFETCH(bool, over);
    QFETCH(bool, down);
    QFETCH(int, size);
    QFETCH(QStringList, calls);

    platform::Window window;
    ZRButtonSS button(window, nullptr, QStringLiteral("ZRButtonStart"));
    button.setEnabled(enabled);
    button.IsStarted = started;
    button.MouseOver = over;
    button.MouseDown = down;
    button.setSize(size);
    QCOMPARE(drawn(button), calls);
}

void ZRButtonSSTest::sizeIsClamped_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");
    // Writes are clamped to the range 0 to width: 100 becomes 64 and -5 becomes 0.
    QTest::newRow("above the width") << 64 << 100 << 64;
    QTest::newRow("negative") << 64 << -5 << 0;
    QTest::newRow("full size") << 64 << 64 << 64;
    QTest::newRow("in between") << 64 << 37 << 37;
    QTest::newRow("zero") << 64 << 0 << 0;
    QTest::newRow("narrow button never reaches 64") << 50 << 64 << 50;
}

void ZRButtonSSTest::sizeIsClamped()
{
    QFETCH(int, width);
    QFETCH(int, written);
    QFETCH(int, stored);
    platform::Window window;
    ZRButtonSS button(window, nullptr, QStringLiteral("ZRButtonStart"));
    // The width is set before Size because the upper bound is the width at the time of the write;
    // with width 50, a write of 64 stores 50.
    button.setWidth(width);
    button.setSize(written);
    QCOMPARE(button.Size(), stored);
}

void ZRButtonSSTest::openSetsFullSizeThroughTheSetter_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("pressClaimed");
    QTest::addColumn<int>("polygons");
    // The open event stores the width through the clamping setter. Only the 64-wide button ends at
    // Size 64, which is the only case that draws the play polygon and claims a press.
    QTest::newRow("design size: full, takes presses, shows the symbol") << 64 << 64 << true << 1;
    QTest::newRow("narrower than 64: clamped, no press, no symbol") << 50 << 50 << false << 0;
}

void ZRButtonSSTest::openSetsFullSizeThroughTheSetter()
{
    QFETCH(int, width);
    QFETCH(int, size);
    QFETCH(bool, pressClaimed);
    QFETCH(int, polygons);
    platform::Window window;
    ZRButtonSS button(window, nullptr, QStringLiteral("ZRButtonStart"));
    button.setWidth(width);
    button.dispatchOpen();
    QCOMPARE(button.Size(), size);
    RecordingGraphics g(button.width(), button.height());
    button.dispatchPaint(g);
    QCOMPARE(g.ops(QStringLiteral("polygon")).size(), polygons);
    // The point 20,20 lies inside both the 50 and 64 widths, so only Size decides whether the
    // press is claimed.
    QCOMPARE(button.dispatchMouseDown(20, 20), pressClaimed);
}

void ZRButtonSSTest::mouse_data()
{
    // A script of steps separated by ";": enter, exit, down X Y, drag X Y,
    // up X Y, move X Y, wheel. After each step the trace gets the flags
    // (IsStarted, MouseOver, MouseDown), and for down and wheel "+" when the
    // event was claimed, "-" when not. Events carry the flags their handler saw.
    QTest::addColumn<bool>("enabled");
    // Size is written before IsStarted in mouse(), and the mouse steps must leave it unchanged
    // (checked at the end).
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("trace");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("click inside starts") << true << 64 << false
        << "enter; down 32 32; up 32 32"
        << QStringList{"sOd", "sOD+", "SOd"} << QStringList{"MouseEnter sOd", "Start SOD"};
    QTest::newRow("click inside stops") << true << 64 << true
        << "enter; down 32 32; up 32 32"
        << QStringList{"SOd", "SOD+", "sOd"} << QStringList{"MouseEnter SOd", "Stop sOD"};
    // Both 1,1 and 63,63 lie outside the round disc but still count, so the hit test is a
    // rectangle that excludes its 0 and 64 borders.
    QTest::newRow("click near the corners inside") << true << 64 << false
        << "down 1 1; up 63 63"
        << QStringList{"soD+", "Sod"} << QStringList{"Start SoD"};
    // The release clears MouseDown and raises nothing. MouseOver stays set because no exit step
    // came.
    QTest::newRow("release outside: nothing, pressed look gone, hover kept") << true << 64 << false
        << "enter; down 32 32; up 80 32"
        << QStringList{"sOd", "sOD+", "sOd"} << QStringList{"MouseEnter sOd"};
    // The border rows show that x or y equal to 0 or 64 count as outside on release, so neither
    // Start nor Stop is raised.
    QTest::newRow("release on the left border") << true << 64 << false
        << "down 32 32; up 0 32" << QStringList{"soD+", "sod"} << QStringList{};
    QTest::newRow("release on the right border") << true << 64 << true
        << "down 32 32; up 64 32" << QStringList{"SoD+", "Sod"} << QStringList{};
    QTest::newRow("release on the top border") << true << 64 << false
        << "down 32 32; up 32 0" << QStringList{"soD+", "sod"} << QStringList{};
    QTest::newRow("release on the bottom border") << true << 64 << false
        << "down 32 32; up 32 64" << QStringList{"soD+", "sod"} << QStringList{};
    // A drag outside clears both MouseOver and MouseDown. The next row shows that dragging back
    // inside sets both again, so a release there still fires.
    QTest::newRow("drag out and release outside") << true << 64 << false
        << "enter; down 32 32; drag 70 32; up 70 32"
        << QStringList{"sOd", "sOD+", "sod", "sod"} << QStringList{"MouseEnter sOd"};
    QTest::newRow("drag out and back, release inside") << true << 64 << false
        << "enter; down 32 32; drag 32 -4; drag 40 40; up 40 40"
        << QStringList{"sOd", "sOD+", "sod", "sOD", "SOd"} << QStringList{"MouseEnter sOd", "Start SOD"};
    QTest::newRow("drag onto the border counts as outside") << true << 64 << false
        << "enter; down 32 32; drag 64 10; up 64 10"
        << QStringList{"sOd", "sOD+", "sod", "sod"} << QStringList{"MouseEnter sOd"};
    // Among the rows shown, a press is claimed only at Size 64. Both 63 and 0 leave it unclaimed,
    // and the flags stay unpressed.
    QTest::newRow("size 63: press not claimed") << true << 63 << false
        << "enter; down 32 32" << QStringList{"sOd", "sOd-"} << QStringList{"MouseEnter sOd"};
    QTest::newRow("size 0: press not claimed") << true << 0 << false
        << "down 32 32" << QStringList{"sod-"} << QStringList{};
    QTest::newRow("disabled: press not claimed") << false << 64 << false
        << "down 32 32" << QStringList{"sod-"} << QStringList{};
    QTest::newRow("enter and exit") << true << 64 << true
        << "enter; exit" << QStringList{"SOd", "Sod"} << QStringList{"MouseEnter SOd", "MouseExit Sod"};
    // A move changes no flag, and a wheel event is reported as not claimed.
    QTest::newRow("move and wheel do nothing") << true << 64 << false
        << "move 10 10; wheel" << QStringList{"sod", "sod-"} << QStringList{};
}

void ZRButtonSSTest::mouse()
{
    QFETCH(bool, enabled);
    QFETCH(int, size);
    QFETCH(bool, started);
    QFETCH(QString, script);
    QFETCH(QStringList, trace);
    QFETCH(QStringList, events);

    platform::Window window;
    ZRButtonSS button(window, nullptr, QStringLiteral("ZRButtonStart"));
    button.setEnabled(enabled);
    button.setSize(size);
    button.IsStarted = started;

    QStringList seen;
    // The flags are read while the signal is being emitted. "Start SOD" therefore shows IsStarted
    // already flipped while MouseDown is still set.
    auto log = [&](const char* name) { seen << QStringLiteral("%1 %2").arg(QLatin1String(name), flags(button)); };
    connect(&button, &ZRButtonSS::Start, this, [&] { log("Start"); });
    connect(&button, &ZRButtonSS::Stop, this, [&] { log("Stop"); });
    connect(&button, &ZRButtonSS::MouseEnter, this, [&] { log("MouseEnter"); });
    connect(&button, &ZRButtonSS::MouseExit, this, [&] { log("MouseExit"); });
    // The spies count emissions on their own, as a cross-check of the Start and Stop entries that
    // the lambdas logged.
    QSignalSpy starts(&button, &ZRButtonSS::Start);
    QSignalSpy stops(&button, &ZRButtonSS::Stop);

    QStringList steps;
    // playMouseScript returns false on an unknown step. The callback runs after every step, with a
    // claim marker that is empty except for down and wheel steps.
    QVERIFY(playMouseScript(button, script, [&](const QString& claim) { steps << flags(button) + claim; }));
    QCOMPARE(steps, trace);
    QCOMPARE(seen, events);
    // filter keeps the entries that contain "Start", so its size is the expected number of
    // emissions.
    QCOMPARE(starts.count(), int(events.filter(QStringLiteral("Start")).size()));
    QCOMPARE(stops.count(), int(events.filter(QStringLiteral("Stop")).size()));
    QCOMPARE(button.Size(), size); // the mouse never changes the size
}

void ZRButtonSSTest::ownerWritesRaiseNothing()
{
    platform::Window window;
    ZRButtonSS button(window, nullptr, QStringLiteral("ZRButtonStart"));
    // The open event sets Size to 64 first, so the later writes change a live button rather than
    // one still at Size 0.
    button.dispatchOpen();
    QSignalSpy starts(&button, &ZRButtonSS::Start);
    QSignalSpy stops(&button, &ZRButtonSS::Stop);
    button.IsStarted = true;
    button.IsStarted = false;
    button.setSize(30);
    QCOMPARE(starts.count(), 0);
    QCOMPARE(stops.count(), 0);
}

void ZRButtonSSTest::everySizeWriteRedraws()
{
    platform::Window window;
    ZRButtonSS button(window, nullptr, QStringLiteral("ZRButtonStart"));
    // The child widget is found by the object name passed to the constructor. The test needs it so
    // that real paint events can be counted.
    QWidget* widget = window.widget()->findChild<QWidget*>(QStringLiteral("ZRButtonStart"));
    QVERIFY(widget);
    window.dispatchOpen();
    // Paints are only delivered once the window is exposed, and the open event has set Size to 64
    // by then.
    QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
    QCOMPARE(button.Size(), 64);

    PaintCounter counter(*widget);
    // The same value, and a value the clamp turns into the same value, still redraw.
    for (int value : {64, 64, 100}) {
        // Each write must produce at least one paint, even when the stored value stays 64.
        QVERIFY2(counter.paintsAfter([&] { button.setSize(value); }) > 0,
                 qPrintable(QStringLiteral("no redraw after Size = %1").arg(value)));
        QCOMPARE(button.Size(), 64);
    }
    // A plain field asks for nothing.
    QCOMPARE(counter.paintsAfter([&] { button.IsStarted = true; }), 0);
}

ZR_TEST_MAIN(ZRButtonSSTest)
#include "ZRButtonSSTest.moc"
