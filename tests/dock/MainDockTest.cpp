#include "TestMain.h"

#include "MainFixture.h"
#include "app/NamedPictures.h"
#include "dock/DockTileDrawing.h"
#include "platform/DockTile.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"

#include <QIcon>
#include <QPixmap>

using platform::Color;
using platform::RecordingGraphics;

namespace {
// The remaining time on the tile, both its parts, as a redraw draws them.
void drawTileTime(platform::Graphics& g, qint64 secondsLeft)
{
    drawTileHoursMinutes(g, tileHoursMinutes(secondsLeft));
    drawTileSeconds(g, secondsLeft);
}

constexpr double kSecond = 1000;
constexpr double kCap = 6.283185207179586;
const Color kOrange = Color::rgb(255, 128, 0);

double degrees(int d)
{
    return d * 3.141592653589793 / 180;
}

struct Text {
    QString text;
    double size;
    double baseline;
};

QList<Text> textsOf(const RecordingGraphics& g)
{
    QList<Text> texts;
    for (const auto& op : g.ops(QStringLiteral("text")))
        texts.append({op.text, op.textSize, op.args.at(1)});
    return texts;
}

// The tile as drawn, at the size of its drawing context.
QImage drawnTile(MainFixture& f)
{
    return f.main.DockIcon->image().convertToFormat(QImage::Format_ARGB32);
}

QImage shownIcon(int size)
{
    return QApplication::windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture as the desktop gets it at one size.
QImage atSize(const QImage& picture, int size)
{
    return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The colour at a point of the tile's 1024-point layout.
Color pixel(const QImage& image, double x, double y)
{
    const QRgb p = image.pixel(int(x * image.width() / 1024), int(y * image.height() / 1024));
    return Color::rgb(qRed(p), qGreen(p), qBlue(p), 255 - qAlpha(p));
}

// The tile's margin at 1, 3, 6 and 9 o'clock, where the sector shows.
QList<Color> marginColours(const QImage& tile)
{
    QList<Color> colours;
    for (const QPointF& at : {QPointF(800, 32), QPointF(992, 512), QPointF(512, 992), QPointF(32, 512)})
        colours << pixel(tile, at.x(), at.y());
    return colours;
}

// The margin in the light appearance, orange where the sector reaches.
QList<Color> lightMargin(const QList<bool>& orange)
{
    QList<Color> colours;
    for (const bool reached : orange)
        colours << (reached ? kOrange : Color::rgb(232, 232, 232));
    return colours;
}

// A countdown that ran from 1000 for the span, with the given time left.
void setCountdown(MainFixture& f, double span, double remaining)
{
    f.main.ZRButtonStart->IsStarted = true;
    f.main.StartTime = 1000;
    f.main.StopTime = 1000 + span;
    f.main.IsTime = f.main.StopTime - remaining;
}

// The tile of a ten-minute countdown with half of it left, drawn once.
void drawHalfwayTile(MainFixture& f)
{
    f.main.ShowDockIcon = true;
    setCountdown(f, 600, 300);
    f.main.SubDockIcon();
}
} // namespace

Q_DECLARE_METATYPE(QList<Text>)

class MainDockTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void remainingTime_data();
    void remainingTime();
    void secondsKeepToTheirCells_data();
    void secondsKeepToTheirCells();
    void tileReadsTheWindowsFigure_data();
    void tileReadsTheWindowsFigure();
    void sector_data();
    void sector();
    void guardDrawsNothing_data();
    void guardDrawsNothing();
    void handsOverTheSizesTaskbarsShow();
    void unchangedTileIsNotHandedOverAgain();
    void sameTileAfterAStopTakesThePlaceAgain();
    void everyRedrawHandsOverTheWholeTile();
    void applicationIconGoesAtTheSizesTaskbarsShow();
    void applicationIconComingLateLeavesTheTileShown();
    void sectorShowsInTheMarginOnly_data();
    void sectorShowsInTheMarginOnly();
    void sectorFromNothingAtTheStartToFullAtTheEnd_data();
    void sectorFromNothingAtTheStartToFullAtTheEnd();
    void baseFollowsTheAppearance_data();
    void baseFollowsTheAppearance();
    void redrawMatchesAFirstRedraw_data();
    void redrawMatchesAFirstRedraw();
    void pauseKeepsTheTileAndResumeCountsThePause();
    void stopPutsTheApplicationIconBack();
};

void MainDockTest::init()
{
    platform::DockTile::setApplicationIcon(AppIcon());
    // Whatever tile the test before left.
    platform::DockTile::reset();
}

void MainDockTest::cleanup()
{
    platform::setDarkAppearanceForTesting(std::nullopt);
}

void MainDockTest::remainingTime_data()
{
    QTest::addColumn<qint64>("secondsLeft");
    QTest::addColumn<QList<Text>>("texts");
    QTest::newRow("44 min 59 s") << qint64(2699)
                                 << QList<Text>{{"00:44", 162, 512}, {"5", 192, 720}, {"9", 192, 720}};
    QTest::newRow("one minute") << qint64(60) << QList<Text>{{"00:01", 162, 512}, {"0", 192, 720}};
    QTest::newRow("an hour and 5 s") << qint64(3605) << QList<Text>{{"01:00", 162, 512}, {"5", 192, 720}};
    QTest::newRow("a day less a second")
        << qint64(86399) << QList<Text>{{"23:59", 162, 512}, {"5", 192, 720}, {"9", 192, 720}};
    QTest::newRow("59 s") << qint64(59) << QList<Text>{{"5", 352, 640}, {"9", 352, 640}};
    QTest::newRow("10 s") << qint64(10) << QList<Text>{{"1", 352, 640}, {"0", 352, 640}};
    QTest::newRow("9 s") << qint64(9) << QList<Text>{{"9", 352, 640}};
    QTest::newRow("the end") << qint64(0) << QList<Text>{{"00", 352, 640}};
    QTest::newRow("late") << qint64(-75) << QList<Text>{{"00", 352, 640}};
}

void MainDockTest::remainingTime()
{
    QFETCH(qint64, secondsLeft);
    QFETCH(QList<Text>, texts);
    RecordingGraphics g(1024, 1024);
    drawTileTime(g, secondsLeft);
    const QList<Text> drawn = textsOf(g);
    QCOMPARE(drawn.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(drawn.at(i).text, texts.at(i).text);
        QCOMPARE(drawn.at(i).size, texts.at(i).size);
        QCOMPARE(drawn.at(i).baseline, texts.at(i).baseline);
    }
    for (const auto& op : g.ops(QStringLiteral("text"))) {
        QVERIFY(op.bold);
        QCOMPARE(op.color, Color::rgb(64, 64, 64));
    }
    // A text of its own is centred on the tile.
    const auto first = g.ops(QStringLiteral("text")).first();
    if (first.text.size() > 1 || texts.size() == 1) {
        g.setTextSize(first.textSize);
        QVERIFY(qAbs(first.args.at(0) + g.textWidth(first.text) / 2 - 512) <= 1);
    }
}

void MainDockTest::secondsKeepToTheirCells_data()
{
    QTest::addColumn<qint64>("secondsLeft");
    QTest::addColumn<double>("size");
    QTest::newRow("alone") << qint64(41) << 352.0;
    QTest::newRow("under the minutes") << qint64(641) << 192.0;
}

// Each digit is centred in a cell as wide as "0", the two cells meeting at
// the middle: a narrow 1 does not shift its neighbour.
void MainDockTest::secondsKeepToTheirCells()
{
    QFETCH(qint64, secondsLeft);
    QFETCH(double, size);
    RecordingGraphics g(1024, 1024);
    drawTileTime(g, secondsLeft);
    const auto texts = g.ops(QStringLiteral("text"));
    const auto tens = texts.at(texts.size() - 2);
    const auto units = texts.at(texts.size() - 1);
    QCOMPARE(tens.text, QStringLiteral("4"));
    QCOMPARE(units.text, QStringLiteral("1"));
    g.setTextSize(size);
    const double cell = std::trunc(g.textWidth(QStringLiteral("0")));
    QVERIFY(qAbs(tens.args.at(0) + std::trunc(g.textWidth(QStringLiteral("4"))) / 2 - (512 - cell / 2)) <= 1);
    QVERIFY(qAbs(units.args.at(0) + std::trunc(g.textWidth(QStringLiteral("1"))) / 2 - (512 + cell / 2)) <= 1);
}

void MainDockTest::tileReadsTheWindowsFigure_data()
{
    QTest::addColumn<double>("remaining");
    QTest::addColumn<qint64>("shown");
    QTest::newRow("a tick just after the turn") << 51.95 << qint64(52);
    QTest::newRow("the last tick before the end") << 0.95 << qint64(1);
    QTest::newRow("on the turn") << 52.0 << qint64(52);
}

// Ticks come just after each whole second: the tile shows the figure the
// window shows then, not the second below it.
void MainDockTest::tileReadsTheWindowsFigure()
{
    QFETCH(double, remaining);
    QFETCH(qint64, shown);
    MainFixture f;
    f.main.ShowDockIcon = true;
    setCountdown(f, 64, double(shown));
    f.main.SubDockIcon();
    const QImage onTheTurn = drawnTile(f);
    f.main.IsTime = f.main.StopTime - remaining;
    QCOMPARE(f.main.wholeSecondsLeft(), shown);
    f.main.SubDockIcon();
    QCOMPARE(drawnTile(f), onTheTurn);
}

void MainDockTest::sector_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<double>("sweep");
    QTest::newRow("1 min span at the start") << 60.0 << 0.0 << 0.0;
    QTest::newRow("1 min span after 1 s") << 60.0 << 1.0 << degrees(6);
    QTest::newRow("1 min span after 30.5 s") << 60.0 << 30.5 << degrees(183);
    QTest::newRow("1 min span, its last second") << 60.0 << 59.9 << degrees(359);
    QTest::newRow("45 min span at the start") << 2700.0 << 0.0 << 0.0;
    QTest::newRow("45 min span after 7 s") << 2700.0 << 7.0 << 0.0;
    QTest::newRow("45 min span after 7.5 s") << 2700.0 << 7.5 << degrees(1);
    QTest::newRow("45 min span after 14.9 s") << 2700.0 << 14.9 << degrees(1);
    QTest::newRow("45 min span after 15 s") << 2700.0 << 15.0 << degrees(2);
    QTest::newRow("time up: the cap") << 2700.0 << 2700.0 << kCap;
    QTest::newRow("beyond: the cap") << 2700.0 << 2790.0 << kCap;
    QTest::newRow("no span: the cap") << -1.0 << 0.0 << kCap;
    QTest::newRow("clock set back before the start: nothing") << 2700.0 << -600.0 << 0.0;
}

void MainDockTest::sector()
{
    QFETCH(double, span);
    QFETCH(double, elapsed);
    QFETCH(double, sweep);
    MainFixture f;
    setCountdown(f, span, span - elapsed);
    RecordingGraphics g(1024, 1024);
    f.main.SubElapsedTime(g);
    const auto arcs = g.ops(QStringLiteral("arc"));
    QCOMPARE(arcs.size(), 1);
    QCOMPARE(arcs.at(0).args, (QVector<double>{512, 512, 2048, 2048, 4.71238898038469, 0, sweep}));
}

void MainDockTest::guardDrawsNothing_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("option");
    QTest::newRow("no countdown, option on") << false << true;
    QTest::newRow("option off during a countdown") << true << false;
}

void MainDockTest::guardDrawsNothing()
{
    QFETCH(bool, started);
    QFETCH(bool, option);
    MainFixture f;
    setCountdown(f, 600, 300);
    f.main.ZRButtonStart->IsStarted = started;
    f.main.ShowDockIcon = option;
    const qint64 before = QApplication::windowIcon().cacheKey();
    f.main.SubDockIcon();
    QCOMPARE(QApplication::windowIcon().cacheKey(), before);
    QVERIFY(!f.main.DockIcon);
}

// The whole 1024-point tile is drawn into the tile's 48 x 48 context and
// goes to the desktop at the sizes taskbars use.
void MainDockTest::handsOverTheSizesTaskbarsShow()
{
    MainFixture f;
    drawHalfwayTile(f);
    QVERIFY(f.main.DockIcon && f.main.DockMask);
    QCOMPARE(f.main.DockIcon->width(), 1024.0);
    QCOMPARE(f.main.DockIcon->graphics()->width(), 1024.0);
    QCOMPARE(f.main.DockIcon->pixelWidth(), 48);
    QCOMPARE(QApplication::windowIcon().availableSizes(), (QList<QSize>{{48, 48}, {32, 32}}));
    for (const int size : {48, 32})
        QCOMPARE(shownIcon(size), atSize(f.main.DockIcon->image(), size));
    // The clock face lies over the base: its 12 o'clock mark.
    const QImage face = f.main.DockMask->image().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(pixel(drawnTile(f), 512, 170), pixel(face, 512, 170));
    QCOMPARE(pixel(face, 512, 170).alpha, 0);
}

// A redraw that gives the same tile (the one at a pause) hands nothing over;
// the next one that changes it hands over the new tile.
void MainDockTest::unchangedTileIsNotHandedOverAgain()
{
    MainFixture f;
    drawHalfwayTile(f);
    const qint64 handedOver = QApplication::windowIcon().cacheKey();
    f.main.SubDockIcon();
    QCOMPARE(QApplication::windowIcon().cacheKey(), handedOver);
    f.main.IsTime += 1;
    f.main.SubDockIcon();
    QVERIFY(QApplication::windowIcon().cacheKey() != handedOver);
    for (const int size : {48, 32})
        QCOMPARE(shownIcon(size), atSize(f.main.DockIcon->image(), size));
}

// Stopping puts the application icon back: the same tile drawn again at the
// next start is handed over again.
void MainDockTest::sameTileAfterAStopTakesThePlaceAgain()
{
    MainFixture f;
    drawHalfwayTile(f);
    const QImage tile = shownIcon(48);
    f.main.SubStop();
    QVERIFY(shownIcon(48) != tile);
    drawHalfwayTile(f);
    QCOMPARE(shownIcon(48), tile);
}

// Only the rows that changed are scaled again: after every redraw, the
// sizes handed over are still the whole tile scaled, through the change of
// a second, a minute, a degree of the sector and the appearance.
void MainDockTest::everyRedrawHandsOverTheWholeTile()
{
    MainFixture f;
    f.main.ShowDockIcon = true;
    for (double left = 3605; left >= 3585; --left) {
        platform::setDarkAppearanceForTesting(left < 3590);
        setCountdown(f, 3600, left);
        f.main.SubDockIcon();
        for (const int size : {48, 32})
            QCOMPARE(shownIcon(size), atSize(f.main.DockIcon->image(), size));
    }
}

// The 512-pixel picture itself would go to the display server in full.
void MainDockTest::applicationIconGoesAtTheSizesTaskbarsShow()
{
    const platform::PicturePtr application = AppIcon();
    QVERIFY(application);
    QCOMPARE(QApplication::windowIcon().availableSizes(), (QList<QSize>{{64, 64}, {48, 48}, {32, 32}}));
    for (const int size : {64, 48, 32})
        QCOMPARE(shownIcon(size), atSize(application->image(), size));
}

// The application icon comes once the window has opened, after a countdown
// started from the command line may have shown the tile.
void MainDockTest::applicationIconComingLateLeavesTheTileShown()
{
    MainFixture f;
    drawHalfwayTile(f);
    const QImage tile = shownIcon(64);
    platform::DockTile::setApplicationIcon(AppIcon());
    QCOMPARE(shownIcon(64), tile);
    f.main.SubStop();
    QCOMPARE(shownIcon(64), atSize(AppIcon()->image(), 64));
}

void MainDockTest::sectorShowsInTheMarginOnly_data()
{
    QTest::addColumn<double>("remaining");
    QTest::addColumn<QList<bool>>("orange"); // at 1, 3, 6 and 9 o'clock in the margin
    QTest::newRow("a third gone") << 240.0 << QList<bool>{true, true, false, false};
    QTest::newRow("two thirds gone") << 120.0 << QList<bool>{true, true, true, false};
    QTest::newRow("time up") << 0.0 << QList<bool>{true, true, true, true};
    QTest::newRow("beyond") << -30.0 << QList<bool>{true, true, true, true};
}

void MainDockTest::sectorShowsInTheMarginOnly()
{
    QFETCH(double, remaining);
    QFETCH(QList<bool>, orange);
    MainFixture f;
    platform::setDarkAppearanceForTesting(false);
    f.main.ShowDockIcon = true;
    setCountdown(f, 360, remaining);
    f.main.SubDockIcon();
    const QImage tile = drawnTile(f);
    QCOMPARE(marginColours(tile), lightMargin(orange));
    // Outside the rounded base nothing shows, not even the full sector.
    QCOMPARE(pixel(tile, 0, 0).alpha, 255);
    QCOMPARE(pixel(tile, 1023, 1023).alpha, 255);
}

void MainDockTest::sectorFromNothingAtTheStartToFullAtTheEnd_data()
{
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("1 s") << 0ll << 0ll << 1ll;
    QTest::newRow("10 s") << 0ll << 0ll << 10ll;
    QTest::newRow("1 h") << 1ll << 0ll << 0ll;
}

// A countdown as the engine runs it: nothing has elapsed at the start, and
// everything once the time is up.
void MainDockTest::sectorFromNothingAtTheStartToFullAtTheEnd()
{
    QFETCH(qint64, hours);
    QFETCH(qint64, minutes);
    QFETCH(qint64, seconds);
    MainFixture f;
    platform::setDarkAppearanceForTesting(false);
    f.main.ShowSeconds = true;
    f.main.ShowDockIcon = true;
    f.setDuration(hours, minutes, seconds);
    f.main.SubStart();
    QCOMPARE(elapsedSweep(f.main.StartTime, f.main.StopTime, f.main.IsTime), 0.0);
    QCOMPARE(marginColours(drawnTile(f)), lightMargin({false, false, false, false}));

    f.time.advance(double(hours * 3600 + minutes * 60 + seconds) * kSecond + MainFixture::kTurn);
    QVERIFY(MainFixture::bandShown());
    QCOMPARE(elapsedSweep(f.main.StartTime, f.main.StopTime, f.main.IsTime), kCap);
    QCOMPARE(marginColours(drawnTile(f)), lightMargin({true, true, true, true}));
}

void MainDockTest::baseFollowsTheAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Color>("base");
    QTest::newRow("dark") << true << Color::rgb(32, 32, 32);
    QTest::newRow("light") << false << Color::rgb(232, 232, 232);
}

// Switched during a countdown, the appearance shows at the next redraw.
void MainDockTest::baseFollowsTheAppearance()
{
    QFETCH(bool, dark);
    QFETCH(Color, base);
    MainFixture f;
    f.main.ShowDockIcon = true;
    setCountdown(f, 600, 300);
    platform::setDarkAppearanceForTesting(!dark);
    f.main.SubDockIcon();
    platform::setDarkAppearanceForTesting(dark);
    f.main.SubDockIcon();
    const QImage tile = drawnTile(f);
    QCOMPARE(pixel(tile, 32, 512), base);
    QCOMPARE(pixel(tile, 992, 512), kOrange);
}

void MainDockTest::redrawMatchesAFirstRedraw_data()
{
    QTest::addColumn<double>("leftBefore");
    QTest::addColumn<bool>("darkBefore");
    QTest::addColumn<double>("left");
    QTest::addColumn<bool>("dark");
    // An hour's countdown: the sector moves a degree every ten seconds.
    QTest::newRow("the same degree and minute, a second on") << 2995.0 << false << 2994.0 << false;
    QTest::newRow("the same degree, the next minute") << 3000.0 << false << 2999.0 << false;
    QTest::newRow("the same degree, the last minute") << 60.0 << false << 59.0 << false;
    QTest::newRow("the next degree") << 3000.0 << false << 2990.0 << false;
    QTest::newRow("a degree back: the clock set back") << 2990.0 << false << 3000.0 << false;
    QTest::newRow("the appearance switched") << 3000.0 << true << 2999.0 << false;
    QTest::newRow("the end") << 1.0 << false << 0.0 << false;
}

// What lies under the figures is kept from one redraw to the next: the tile
// after a redraw is still the one that a first redraw at that moment gives.
void MainDockTest::redrawMatchesAFirstRedraw()
{
    QFETCH(double, leftBefore);
    QFETCH(bool, darkBefore);
    QFETCH(double, left);
    QFETCH(bool, dark);
    QImage redrawn;
    {
        MainFixture f;
        f.main.ShowDockIcon = true;
        platform::setDarkAppearanceForTesting(darkBefore);
        setCountdown(f, 3600, leftBefore);
        f.main.SubDockIcon();
        platform::setDarkAppearanceForTesting(dark);
        f.main.IsTime = f.main.StopTime - left;
        f.main.SubDockIcon();
        redrawn = drawnTile(f);
    }
    MainFixture f;
    f.main.ShowDockIcon = true;
    setCountdown(f, 3600, left);
    f.main.SubDockIcon();
    QCOMPARE(redrawn, drawnTile(f));
}

void MainDockTest::pauseKeepsTheTileAndResumeCountsThePause()
{
    MainFixture f;
    f.main.ShowSeconds = true;
    f.main.ShowDockIcon = true;
    f.setDuration(0, 5, 0);
    f.main.SubStart();
    f.time.advance(100 * kSecond + MainFixture::kTurn);
    const QImage lastTick = drawnTile(f);
    const double sweepAtPause = elapsedSweep(f.main.StartTime, f.main.StopTime, f.main.IsTime);

    f.main.SubPause();
    QCOMPARE(drawnTile(f), lastTick);
    const qint64 paused = QApplication::windowIcon().cacheKey();
    f.time.advance(60 * kSecond);
    QCOMPARE(QApplication::windowIcon().cacheKey(), paused);

    f.main.SubResume();
    QVERIFY(drawnTile(f) != lastTick);
    // The remaining time goes on where it stopped; the pause counts as elapsed.
    QCOMPARE(qint64(f.main.StopTime - f.main.IsTime), qint64(200));
    // 200 s left of a span now 60 s longer: 160 degrees where the pause left 120.
    QCOMPARE(sweepAtPause, degrees(120));
    QCOMPARE(elapsedSweep(f.main.StartTime, f.main.StopTime, f.main.IsTime), degrees(160));
}

void MainDockTest::stopPutsTheApplicationIconBack()
{
    MainFixture f;
    f.main.ShowSeconds = true;
    f.main.ShowDockIcon = true;
    const QImage application = QApplication::windowIcon().pixmap(512).toImage();
    f.setDuration(0, 1, 0);
    f.main.SubStart();
    f.time.advance(3 * kSecond);
    QVERIFY(QApplication::windowIcon().pixmap(512).toImage() != application);
    f.main.SubStop();
    QCOMPARE(QApplication::windowIcon().pixmap(512).toImage(), application);
}

ZR_TEST_MAIN(MainDockTest)
#include "MainDockTest.moc"
