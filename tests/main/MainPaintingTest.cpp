/*
 * Checks what the timer's canvas and main window draw by painting them into a RecordingGraphics
 * and reading back the recorded texts, rects and pictures with their colours, sizes and positions.
 * Most tests build a MainFixture, set the window's fields directly (started, paused, active,
 * floating, stop time) and call dispatchPaint, so no event loop runs. The two repaint tests
 * instead show the window and start a countdown through countingOnScreen. They then use
 * PaintCounter to compare the region repainted after a tick with the pixels that actually changed,
 * captured before and after through canvasPixels.
 */
#include "TestMain.h"

#include "MainFixture.h"
#include "PaintCounter.h"
#include "controls/ZRGlobale.h"
#include "platform/Canvas.h"
#include "platform/RecordingGraphics.h"

#include <QWidget>

using platform::Color;
using platform::RecordingGraphics;

namespace {
// Joins the text of up to count recorded ops starting at index from, stopping at the end of the
// list. The figures are drawn as one op per character (n ops for n characters), so a run of them
// reads back as one string. For example, from 5 with count 5 on a list of 8 joins only indices 5
// to 7.
QString drawnText(const QVector<RecordingGraphics::Op>& texts, int from, int count)
{
    QString text;
    for (int i = from; i < from + count && i < texts.size(); ++i)
        text += texts.at(i).text;
    return text;
}

// Paints the canvas at its current size into a fresh recording and converts the image to ARGB32,
// so two captures compare pixel by pixel in the same format.
QImage canvasPixels(Main& main)
{
    RecordingGraphics g(main.CanvasShow->width(), main.CanvasShow->height());
    main.CanvasShow->dispatchPaint(g);
    return g.image().convertToFormat(QImage::Format_ARGB32);
}

// The pixels that differ between two paints of the canvas and lie outside the region.
int changedOutside(const QImage& before, const QImage& after, const QRegion& region)
{
    int outside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // A pixel counts only if it changed and the repainted region leaves it out. The bounds
            // come from after, so both images are expected to have the same size.
            if (before.pixel(x, y) != after.pixel(x, y) && !region.contains(QPoint(x, y)))
                ++outside;
        }
    }
    return outside;
}

// The window shown and counting down from the duration, just after its first
// tick; the canvas's widget, with its pending paints done, for a counter.
QWidget* countingOnScreen(MainFixture& f, int minutes, int seconds)
{
    // Showing comes before the exposure wait, and exposure before the start, so the canvas has its
    // real size when the countdown begins. A failed exposure returns nullptr, which callers check.
    f.setDuration(0, minutes, seconds);
    f.main.show();
    if (!QTest::qWaitForWindowExposed(f.main.widget()))
        return nullptr;
    f.main.SubStart();
    // One second plus kTurn carries the countdown past its first tick, so a duration of 4:59 shows
    // 04:58 afterwards.
    f.time.advance(1000 + MainFixture::kTurn);
    // Runs the tick's pending paints now, so a PaintCounter set up next sees only what later ticks
    // repaint.
    QApplication::processEvents();
    return f.main.widget()->findChild<QWidget*>(QStringLiteral("CanvasShow"));
}
} // namespace

// Each private slot is a QtTest test; a slot ending in _data fills the rows that its namesake
// reads with QFETCH.
class MainPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void remainingTime_data();
    void remainingTime();
    void sizeSearch_data();
    void sizeSearch();
    void sizeFollowsTheDesktopFont_data();
    void sizeFollowsTheDesktopFont();
    void nothingWhileNarrowOrIdle();
    void setDurationLineOnlyInTheNormalView();
    void background_data();
    void background();
    void titleWithItsShadow();
    void setUpPlateFollowsTheLastPicker_data();
    void setUpPlateFollowsTheLastPicker();
    void noPlateDuringACountdown();
    void aSecondRepaintsWhatItChanges_data();
    void aSecondRepaintsWhatItChanges();
    void anUnchangedSecondRepaintsNothing();
};

void MainPaintingTest::remainingTime_data()
{
    QTest::addColumn<double>("remaining");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Color>("color");
    const Color white = Color::rgb(255, 255, 255);
    // 298.95 seconds left shows as 04:59, so a part second counts as a whole one: 298.95 becomes
    // 299, which is 4 minutes 59. Any negative remaining shows 00:00 in red, or in orange while
    // paused.
    QTest::newRow("under an hour, just after a turn") << 298.95 << false << "04:59" << white;
    QTest::newRow("an hour and more") << 3600.0 << false << "01:00:00" << white;
    QTest::newRow("the end") << 0.0 << false << "00:00" << white;
    QTest::newRow("late: red") << -1.0 << false << "00:00" << Color::rgb(255, 64, 60);
    QTest::newRow("paused: orange") << 125.0 << true << "02:05" << Color::rgb(255, 127, 0);
    QTest::newRow("paused and late: orange") << -3.0 << true << "00:00" << Color::rgb(255, 127, 0);
}

void MainPaintingTest::remainingTime()
{
    QFETCH(double, remaining);
    QFETCH(bool, paused);
    QFETCH(QString, text);
    QFETCH(Color, color);
    MainFixture f;
    f.main.ZRButtonStart->IsStarted = true;
    f.main.ZRButtonPause->IsON = paused;
    f.main.winActive = true;
    f.main.IsTime = 1000;
    // The remaining seconds are StopTime minus IsTime; a negative value is a late countdown.
    f.main.StopTime = 1000 + remaining;

    RecordingGraphics g(268, 120);
    f.main.CanvasShow->dispatchPaint(g);
    // The shadow is drawn first, so the first n text ops spell the text in the shadow colour and
    // the next n spell it in the row's colour. The shadow lies 3 units to the right of the
    // figures, and only the first figure op is checked for bold.
    const auto texts = g.ops(QStringLiteral("text"));
    const int n = int(text.size());
    QCOMPARE(drawnText(texts, 0, n), text); // the shadow
    QCOMPARE(drawnText(texts, n, n), text);
    QCOMPARE(texts.at(0).color, Color::rgb(16, 16, 16, 168));
    QCOMPARE(texts.at(n).color, color);
    QCOMPARE(texts.at(0).args.at(0) - texts.at(n).args.at(0), 3.0);
    QVERIFY(texts.at(n).bold);
}

void MainPaintingTest::sizeSearch_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("active");
    QTest::addColumn<double>("size");
    // At 2000 wide the size stops at its cap, 78 in the active view and 98 in the full view. At 24
    // wide nothing fits and the search gives 8.
    QTest::newRow("normal view caps at 78") << 2000 << true << 78.0;
    QTest::newRow("full view caps at 98") << 2000 << false << 98.0;
    QTest::newRow("never fits: 8") << 24 << true << 8.0;
}

void MainPaintingTest::sizeSearch()
{
    QFETCH(int, width);
    QFETCH(bool, active);
    QFETCH(double, size);
    MainFixture f;
    f.main.ZRButtonStart->IsStarted = true;
    f.main.winActive = active;
    f.main.StopTime = f.main.IsTime + 65;
    RecordingGraphics g(width, 120);
    f.main.CanvasShow->dispatchPaint(g);
    QCOMPARE(g.ops(QStringLiteral("text")).first().textSize, size);
}

void MainPaintingTest::sizeFollowsTheDesktopFont_data()
{
    QTest::addColumn<QFont>("font");
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    QTest::newRow("another family") << mono;
    QFont spaced = QApplication::font();
    spaced.setLetterSpacing(QFont::PercentageSpacing, 112);
    QTest::newRow("wider spacing") << spaced;
}

// After the desktop's font changes, the figures take the size a search with
// the new font gives, not the one kept from the old font.
void MainPaintingTest::sizeFollowsTheDesktopFont()
{
    QFETCH(QFont, font);
    MainFixture f;
    f.main.ZRButtonStart->IsStarted = true;
    f.main.winActive = true;
    f.main.StopTime = f.main.IsTime + 65;
    // Paints at the given width and returns the size of the first text op, which is the figures'
    // size.
    const auto figureSize = [&](int width) {
        RecordingGraphics g(width, 120);
        f.main.CanvasShow->dispatchPaint(g);
        return g.ops(QStringLiteral("text")).first().textSize;
    };
    const QFont desktop = QApplication::font();
    const double before = figureSize(268);
    QApplication::setFont(font);
    const double after = figureSize(268);
    // A different width makes the search run again, so fresh is the size the new font gives.
    // Equality with after shows the first paint under the new font already searched again rather
    // than keeping the old size for 268.
    figureSize(269); // another width: the search runs again
    const double fresh = figureSize(268);
    // Restores the desktop font before the checks, because a failing QVERIFY returns at once and
    // would leave the changed font to later tests.
    QApplication::setFont(desktop);
    QVERIFY(fresh != before);
    QCOMPARE(after, fresh);
}

void MainPaintingTest::nothingWhileNarrowOrIdle()
{
    MainFixture f;
    f.main.StopTime = f.main.IsTime + 65;
    RecordingGraphics idle(268, 120);
    f.main.CanvasShow->dispatchPaint(idle);
    QVERIFY(idle.ops().isEmpty());

    // Idle draws nothing; started but only 20 wide also draws nothing.
    f.main.ZRButtonStart->IsStarted = true;
    RecordingGraphics narrow(20, 120);
    f.main.CanvasShow->dispatchPaint(narrow);
    QVERIFY(narrow.ops().isEmpty());
}

void MainPaintingTest::setDurationLineOnlyInTheNormalView()
{
    MainFixture f;
    f.setDuration(0, 45, 0);
    f.main.ZRButtonStart->IsStarted = true;
    f.main.StopTime = f.main.IsTime + 65;
    for (const bool active : {true, false}) {
        f.main.winActive = active;
        RecordingGraphics g(268, 120);
        f.main.CanvasShow->dispatchPaint(g);
        const auto texts = g.ops(QStringLiteral("text"));
        // The last text is the 00:45:00 duration line only in the active view. When drawn, it is
        // at (26, 112) in size 12, and the last picture sits at (8, 99).
        const bool drawn = texts.last().text == QStringLiteral("00:45:00");
        QCOMPARE(drawn, active);
        if (drawn) {
            QCOMPARE(texts.last().args.mid(0, 2), (QVector<double>{26, 112}));
            QCOMPARE(texts.last().textSize, 12.0);
            QCOMPARE(texts.last().color, Color::rgb(232, 232, 232));
            QCOMPARE(g.ops(QStringLiteral("picture")).last().args.mid(0, 2), (QVector<double>{8, 99}));
        }
    }
}

void MainPaintingTest::background_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QList<int>>("alphas");
    // Each list holds the alpha of each rect fill in order. Every fill but the last is 22 high,
    // and the last spans the full 120.
    QTest::newRow("normal window") << false << true << false << QList<int>{0};
    QTest::newRow("locked, idle") << true << false << true << QList<int>{32};
    QTest::newRow("locked, counting") << true << true << true << QList<int>{64};
    QTest::newRow("locked, full view") << true << true << false << QList<int>{92, 132};
}

void MainPaintingTest::background()
{
    QFETCH(bool, locked);
    QFETCH(bool, started);
    QFETCH(bool, active);
    QFETCH(QList<int>, alphas);
    MainFixture f;
    f.main.IsFloatingWindow = locked;
    f.main.ZRButtonStart->IsStarted = started;
    f.main.winActive = active;
    RecordingGraphics g(340, 120);
    f.main.dispatchPaint(g);
    const auto fills = g.ops(QStringLiteral("rect"));
    QCOMPARE(fills.size(), alphas.size());
    for (int i = 0; i < fills.size(); ++i) {
        QCOMPARE(fills.at(i).color, Color::rgb(34, 46, 58, alphas.at(i)));
        QCOMPARE(fills.at(i).args.at(3), i + 1 < fills.size() ? 22.0 : 120.0);
    }
    const auto pictures = g.ops(QStringLiteral("picture"));
    // The first picture is the blur mask stretched over the whole 340 by 120 window.
    QCOMPARE(pictures.first().picture, ZRGlobale::BlurMask.get());
    QCOMPARE(pictures.first().args.mid(0, 4), (QVector<double>{0, 0, 340, 120}));
}

void MainPaintingTest::titleWithItsShadow()
{
    MainFixture f;
    RecordingGraphics g(340, 120);
    f.main.dispatchPaint(g);
    const auto texts = g.ops(QStringLiteral("text"));
    QCOMPARE(texts.at(0).text, QStringLiteral("ZR Timer"));
    QCOMPARE(texts.at(0).color, Color::rgb(16, 16, 16, 128));
    QCOMPARE(texts.at(1).color, Color::rgb(255, 255, 255));
    g.setTextSize(0); // the title's font: bold at the default size
    g.setBold(true);
    // The title is centred in 340 using its bold default-size width, truncated to int. Its shadow
    // sits one right and one down, at (x+1, 15) against (x, 14).
    const int x = int((340 - g.textWidth(QStringLiteral("ZR Timer"))) / 2);
    QCOMPARE(texts.at(0).args.mid(0, 2), (QVector<double>{x + 1.0, 15}));
    QCOMPARE(texts.at(1).args.mid(0, 2), (QVector<double>{double(x), 14}));
}

void MainPaintingTest::setUpPlateFollowsTheLastPicker_data()
{
    QTest::addColumn<bool>("showSeconds");
    QTest::addColumn<int>("x0");
    // The plate's left edge moves from 132 to 91 when the seconds picker is hidden.
    QTest::newRow("seconds shown") << true << 132;
    QTest::newRow("seconds hidden") << false << 91;
}

void MainPaintingTest::setUpPlateFollowsTheLastPicker()
{
    QFETCH(bool, showSeconds);
    QFETCH(int, x0);
    MainFixture f;
    f.main.SubShowSeconds(showSeconds);
    f.settle();
    RecordingGraphics g(f.main.width(), 120);
    f.main.dispatchPaint(g);
    const auto pictures = g.ops(QStringLiteral("picture"));
    // Picture 1 is the label-mask plate and picture 2 the icon, 2 right and 4 down from it. Text
    // 2, at size 22, starts between 32 and 40 units into the plate.
    QCOMPARE(pictures.at(1).picture, ZRGlobale::LabelMask.get());
    QCOMPARE(pictures.at(1).args.mid(0, 2), (QVector<double>{double(x0), 31}));
    QCOMPARE(pictures.at(2).args.mid(0, 2), (QVector<double>{x0 + 2.0, 35})); // the timer icon
    const auto texts = g.ops(QStringLiteral("text"));
    QCOMPARE(texts.at(2).textSize, 22.0);
    QVERIFY(texts.at(2).args.at(0) >= x0 + 32 && texts.at(2).args.at(0) < x0 + 40);
}

void MainPaintingTest::noPlateDuringACountdown()
{
    MainFixture f;
    // With a nonzero canvas width the window draws only one picture and two texts, the title and
    // its shadow.
    f.main.CanvasShow->setWidth(10);
    RecordingGraphics g(340, 120);
    f.main.dispatchPaint(g);
    QCOMPARE(g.ops(QStringLiteral("picture")).size(), 1);
    QCOMPARE(g.ops(QStringLiteral("text")).size(), 2);
}

void MainPaintingTest::aSecondRepaintsWhatItChanges_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("wholeCanvas");
    // The rows show how the repainted width scales with what changes. A single changing figure
    // stays under 35% of the canvas, and two stay under 55%. At 10:00 to 09:59 every figure
    // changes, but the region still need not cover the canvas. At 01:00:00 to 59:59 the figures
    // change size, so the whole canvas is repainted.
    QTest::addColumn<double>("widthShare"); // the most of the canvas's width repainted
    // The second watched is the one after the first tick: a countdown of N
    // seconds shows N - 1 then.
    QTest::newRow("04:58 to 04:57: one figure") << 4 << 59 << false << 0.35;
    QTest::newRow("04:50 to 04:49: two figures") << 4 << 51 << false << 0.55;
    QTest::newRow("10:00 to 09:59: all of them") << 10 << 1 << false << 1.0;
    QTest::newRow("01:00:00 to 59:59, larger figures") << 60 << 1 << true << 1.0;
}

void MainPaintingTest::aSecondRepaintsWhatItChanges()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(bool, wholeCanvas);
    QFETCH(double, widthShare);
    MainFixture f;
    QWidget* canvas = countingOnScreen(f, minutes, seconds);
    QVERIFY(canvas);
    // Set up after the first tick's paints, so it records only what the next second repaints.
    // Every changed pixel has to lie in that region.
    PaintCounter counter(*canvas);
    const QImage before = canvasPixels(f.main);
    const QRegion repainted = counter.regionAfter([&] { f.time.advance(1000); });
    const QImage after = canvasPixels(f.main);
    QVERIFY(before != after);
    QCOMPARE(changedOutside(before, after, repainted), 0);
    const QRegion all(canvas->rect());
    QCOMPARE((all - repainted).isEmpty(), wholeCanvas);
    QVERIFY(repainted.boundingRect().width() <= widthShare * canvas->width());
}

void MainPaintingTest::anUnchangedSecondRepaintsNothing()
{
    MainFixture f;
    QWidget* canvas = countingOnScreen(f, 5, 0);
    QVERIFY(canvas);
    PaintCounter counter(*canvas);
    const qint64 shown = f.shownSeconds();

    // The clock set back a second: the next tick finds the same figures.
    QCOMPARE(counter.paintsAfter([&] {
        // With the wall clock set back a second, the tick lands on the same shown second, so
        // nothing may paint. The tick after it moves on by one and has to paint.
        f.time.jumpWallClock(-1);
        f.time.advance(1000);
    }), 0);
    QCOMPARE(f.shownSeconds(), shown);
    QVERIFY(counter.paintsAfter([&] { f.time.advance(1000); }) > 0);
    QCOMPARE(f.shownSeconds(), shown - 1);
}

ZR_TEST_MAIN(MainPaintingTest)
#include "MainPaintingTest.moc"
