/*
 * Tests the ZRGlobale drawing helpers against a RecordingGraphics canvas. ZRDrawIcon treats a
 * picture as a template: its black pixels take the canvas's current colour, while white and clear
 * pixels stay clear. The result is drawn at the destination point, through a working picture sized
 * for the canvas density. Tinted results are kept per icon, colour and density, which the tests
 * check by switching between these and reading pixels back. ZRDrawTime gives each digit a cell as
 * wide as "0", centres narrower digits in it, and lets the colon keep its own width. ZRmaskColor
 * returns one grey for the dark appearance and another for the light one.
 */
#include "TestMain.h"

#include "controls/ZRGlobale.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"

using platform::Color;
using platform::Picture;
using platform::RecordingGraphics;

namespace {
// A template icon: a black square on a clear ground, with a white corner.
platform::PicturePtr templateIcon()
{
    // The black square covers 4 to 11 on both axes, and the white corner covers 0 to 1, so point
    // 8,8 is shape and point 1,1 is not.
    auto pic = std::make_shared<Picture>(16, 16);
    auto g = pic->graphics();
    g->setColor(Color::rgb(0, 0, 0));
    g->fillRect(4, 4, 8, 8);
    g->setColor(Color::rgb(255, 255, 255));
    g->fillRect(0, 0, 2, 2);
    return pic;
}

QRgb pixelAt(const RecordingGraphics& g, int x, int y)
{
    const QImage image = g.image().convertToFormat(QImage::Format_ARGB32);
    // Logical coordinates are scaled by the device pixel ratio, so at scale 2 the point 18,28
    // reads pixel 36,56.
    const double s = image.devicePixelRatio();
    return image.pixel(int(x * s), int(y * s));
}
} // namespace

class ZRGlobaleTest : public QObject {
    Q_OBJECT
private slots:
    void drawIconWithoutPictureDrawsNothing();
    void drawIconTintsTheShape_data();
    void drawIconTintsTheShape();
    void drawIconKeepsEachTintApart();
    void drawTimeKeepsDigitsInCells();
    void drawTimeCentresNarrowDigits_data();
    void drawTimeCentresNarrowDigits();
    void drawTimeOfNothingDrawsNothing();
    void maskColorFollowsTheAppearance();
};

void ZRGlobaleTest::drawIconWithoutPictureDrawsNothing()
{
    RecordingGraphics g(20, 20);
    ZRGlobale::ZRDrawIcon(g, nullptr, 0, 0);
    QVERIFY(g.ops().isEmpty());
}

void ZRGlobaleTest::drawIconTintsTheShape_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
}

void ZRGlobaleTest::drawIconTintsTheShape()
{
    QFETCH(double, scale);
    RecordingGraphics g(40, 40, scale);
    g.setColor(Color::rgb(0, 128, 255));
    ZRGlobale::ZRDrawIcon(g, templateIcon(), 10, 20);

    const auto pictures = g.ops(QStringLiteral("picture"));
    QCOMPARE(pictures.size(), 1);
    const RecordingGraphics::Op& drawn = pictures.first();
    // The first four arguments are the destination box in logical units. Argument 6 is the width
    // of the working picture, 16 at scale 1 and 32 at scale 2.
    QCOMPARE(drawn.args.mid(0, 4), (QVector<double>{10, 20, 16, 16}));
    QCOMPARE(drawn.args.at(6), 16 * scale); // working picture at the device's density

    // The offset 10,20 plus 8 lands inside the 4-to-11 square, so this pixel must carry the tint
    // at full opacity.
    const QRgb shape = pixelAt(g, 10 + 8, 20 + 8);
    QCOMPARE(qAlpha(shape), 255);
    QCOMPARE(qRed(shape), 0);
    QCOMPARE(qGreen(shape), 128);
    QCOMPARE(qBlue(shape), 255);
    QCOMPARE(qAlpha(pixelAt(g, 10 + 1, 20 + 1)), 0);  // the white part stays clear
    QCOMPARE(qAlpha(pixelAt(g, 10 + 14, 20 + 14)), 0); // and so does the clear ground
}

// Tinted icons are kept: the same icon in another colour or at another
// density, or another icon, must each get their own.
void ZRGlobaleTest::drawIconKeepsEachTintApart()
{
    const platform::PicturePtr icon = templateIcon();
    const auto shapeAt = [](const platform::PicturePtr& pic, Color color, double scale) {
        RecordingGraphics g(20, 20, scale);
        g.setColor(color);
        ZRGlobale::ZRDrawIcon(g, pic, 0, 0);
        return pixelAt(g, 8, 8);
    };
    QCOMPARE(shapeAt(icon, Color::rgb(0, 128, 255), 1), qRgba(0, 128, 255, 255));
    QCOMPARE(shapeAt(icon, Color::rgb(255, 64, 60), 1), qRgba(255, 64, 60, 255));
    // With the framework's alpha, where 0 is opaque, 127 is about half, so over white the green
    // channel lands near (64 + 255) / 2, about 160.
    const QRgb halfOverWhite = shapeAt(icon, Color::rgb(255, 64, 60, 127), 1);
    QVERIFY(qGreen(halfOverWhite) > 150 && qGreen(halfOverWhite) < 165);
    // Asking again for the first colour after two others must still give that colour, so a kept
    // tint is never handed to another colour.
    QCOMPARE(shapeAt(icon, Color::rgb(0, 128, 255), 1), qRgba(0, 128, 255, 255));

    RecordingGraphics dense(20, 20, 2);
    dense.setColor(Color::rgb(0, 128, 255));
    ZRGlobale::ZRDrawIcon(dense, icon, 0, 0);
    QCOMPARE(dense.ops(QStringLiteral("picture")).first().args.at(6), 32.0);

    auto hollow = std::make_shared<Picture>(16, 16); // nothing to tint
    // A fully clear picture leaves the same pixel as no picture at all, so tinting adds nothing
    // where the template is empty.
    QCOMPARE(shapeAt(hollow, Color::rgb(0, 128, 255), 1), shapeAt(nullptr, Color::rgb(0, 128, 255), 1));
}

void ZRGlobaleTest::drawTimeKeepsDigitsInCells()
{
    RecordingGraphics g(200, 40);
    g.setFontName(QStringLiteral("System"));
    g.setTextSize(22);
    g.setBold(true);
    // Every digit gets a cell as wide as "0", while the colon advances only by its own width.
    const int cell = int(g.textWidth(QStringLiteral("0")));
    const int colon = int(g.textWidth(QStringLiteral(":")));

    ZRGlobale::ZRDrawTime(g, QStringLiteral("10:05"), 5, 30);

    const auto texts = g.ops(QStringLiteral("text"));
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts.at(2).text, QStringLiteral(":"));
    // The colon starts after two digit cells: 5 + 2 * cell.
    QCOMPARE(texts.at(2).args.at(0), 5.0 + 2 * cell);
    const double cellStart3 = 5 + 2 * cell + colon;
    const int w0 = int(g.textWidth(QStringLiteral("0")));
    // A digit is centred in its cell at start + (cell - width) / 2. With the test font's
    // equal-width digits, the offset is 0.
    QCOMPARE(texts.at(3).args.at(0), cellStart3 + (cell - w0) / 2.0);
    for (const auto& op : texts)
        QCOMPARE(op.args.at(1), 30.0);
}

void ZRGlobaleTest::drawTimeCentresNarrowDigits_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QList<double>>("lefts");
    // Cells 12 wide, the colon 6: a 4-wide "1" sits 4 into its cell.
    QTest::newRow("all ones") << "11:11" << QList<double>{4, 16, 24, 34, 46};
    QTest::newRow("ones and zeros") << "10:01" << QList<double>{4, 12, 24, 30, 46};
}

void ZRGlobaleTest::drawTimeCentresNarrowDigits()
{
    QFETCH(QString, time);
    QFETCH(QList<double>, lefts);
    // The test font's digits are all one width: these metrics give "1" a narrow one.
    class NarrowOne final : public RecordingGraphics {
    public:
        NarrowOne() : RecordingGraphics(200, 40) {}
        double textWidth(const QString& text) const override
        {
            // Only the widths change; the cell width still comes from "0", which measures 12 here.
            return text == QLatin1String("1") ? 4 : text == QLatin1String(":") ? 6 : 12;
        }
    } g;
    ZRGlobale::ZRDrawTime(g, time, 0, 30);
    QList<double> drawnAt;
    for (const auto& op : g.ops(QStringLiteral("text")))
        drawnAt << op.args.at(0);
    QCOMPARE(drawnAt, lefts);
}

void ZRGlobaleTest::drawTimeOfNothingDrawsNothing()
{
    RecordingGraphics empty(10, 10);
    ZRGlobale::ZRDrawTime(empty, QString(), 0, 0);
    QVERIFY(empty.ops().isEmpty());
}

void ZRGlobaleTest::maskColorFollowsTheAppearance()
{
    platform::setDarkAppearanceForTesting(true);
    // Dark gives grey 32 and light gives grey 232. Passing nullopt afterwards removes the override
    // so that later tests read the real appearance.
    QCOMPARE(ZRGlobale::ZRmaskColor(), Color::rgb(32, 32, 32));
    platform::setDarkAppearanceForTesting(false);
    QCOMPARE(ZRGlobale::ZRmaskColor(), Color::rgb(232, 232, 232));
    platform::setDarkAppearanceForTesting(std::nullopt);
}

ZR_TEST_MAIN(ZRGlobaleTest)
#include "ZRGlobaleTest.moc"
