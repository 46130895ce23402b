/*
 * Draws text through RecordingGraphics and compares each pixel with the same text drawn by a plain
 * QPainter on a like image, allowing at most 2 in any channel. One case draws the same text twice,
 * so the second drawing comes from what the first kept. The other first keeps the image of a
 * white, bold, 74-pixel "4", then draws text that differs in one setting, which must still match
 * Qt's own drawing of that text.
 */
#include "TestMain.h"

#include "ImageChecks.h"
#include "platform/RecordingGraphics.h"

#include <QPainter>

using platform::Color;
using platform::RecordingGraphics;

namespace {
// The largest difference in any channel of any pixel, after both images are turned into
// unpremultiplied ARGB32; the loop walks a's size, so b must be at least as large.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    }
    return largest;
}

// The text as Qt itself draws it in g's font, on an image like g's.
QImage drawnByQt(const RecordingGraphics& g, Color color, const QString& text, QPointF baseline, int times = 1)
{
    // Same size and device pixel ratio as g's image, so on the 2x row both are drawn with twice
    // the pixels for the same logical coordinates.
    QImage reference(g.image().size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    reference.setDevicePixelRatio(g.image().devicePixelRatio());
    QPainter p(&reference);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(g.font());
    p.setPen(color.toQColor());
    // Drawing the text times over matches a g that drew it that often: antialiased edges and
    // see-through colours build up with each pass.
    for (int i = 0; i < times; ++i)
        p.drawText(baseline, text);
    return reference;
}
} // namespace

// Large figures come from kept images; they must give the pixels that drawing
// the text itself gives, wherever they fall within a pixel.
class TextImagesTest : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsTheTextItself_data();
    void samePixelsAsTheTextItself();
    void aKeptImageServesOnlyItsOwnText_data();
    void aKeptImageServesOnlyItsOwnText();
};

void TextImagesTest::samePixelsAsTheTextItself_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("x");
    QTest::addColumn<Color>("color");
    const Color white = Color::rgb(255, 255, 255);
    QTest::newRow("74 at a whole point") << 1.0 << 74.0 << 10.0 << white;
    QTest::newRow("74 half a point on") << 1.0 << 74.0 << 10.5 << white;
    QTest::newRow("98, a quarter on, see-through shadow") << 1.0 << 98.0 << 3.25 << Color::rgb(16, 16, 16, 168);
    QTest::newRow("40 on a 2x screen") << 2.0 << 40.0 << 7.5 << white;
    QTest::newRow("small text, drawn by Qt") << 1.0 << 22.0 << 4.5 << white;
}

void TextImagesTest::samePixelsAsTheTextItself()
{
    QFETCH(double, scale);
    QFETCH(double, size);
    QFETCH(double, x);
    QFETCH(Color, color);
    const QString text = QStringLiteral("4");
    const double baseline = 100;

    // The scale becomes the image's device pixel ratio; each row draws a bold "4" at its own size,
    // with the baseline at y 100 and x at its own fraction of a pixel.
    RecordingGraphics g(120, 130, scale);
    g.setFontName(QStringLiteral("System"));
    g.setBold(true);
    g.setTextSize(size);
    g.setColor(color);
    g.drawText(text, x, baseline, 0, false);
    g.drawText(text, x, baseline, 0, false); // the second time from the kept image

    // Twice, as g drew twice: with the shadow's alpha of 168, one pass leaves 168 where two give
    // about 225 (168 + 168 × 87/255).
    const QImage reference = drawnByQt(g, color, text, QPointF(x, baseline), 2);
    QVERIFY(anyInk(reference));
    QVERIFY(largestDifference(g.image(), reference) <= 2);
}

// Each drawing first puts the image of "4" in white, 74 bold at a whole
// point in the cache; a drawing that differs in one thing must not get it.
void TextImagesTest::aKeptImageServesOnlyItsOwnText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("x");
    QTest::addColumn<Color>("color");
    QTest::addColumn<double>("scale");
    const Color white = Color::rgb(255, 255, 255);
    QTest::newRow("another text") << "7" << 74.0 << true << 10.0 << white << 1.0;
    QTest::newRow("another size") << "4" << 76.0 << true << 10.0 << white << 1.0;
    QTest::newRow("not bold") << "4" << 74.0 << false << 10.0 << white << 1.0;
    QTest::newRow("another place in the pixel") << "4" << 74.0 << true << 10.25 << white << 1.0;
    QTest::newRow("another colour") << "4" << 74.0 << true << 10.0 << Color::rgb(255, 64, 60) << 1.0;
    QTest::newRow("another shade of see-through") << "4" << 74.0 << true << 10.0 << Color::rgb(255, 255, 255, 1)
                                                  << 1.0;
    QTest::newRow("another screen density") << "4" << 74.0 << true << 10.0 << white << 2.0;
}

void TextImagesTest::aKeptImageServesOnlyItsOwnText()
{
    QFETCH(QString, text);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(double, x);
    QFETCH(Color, color);
    QFETCH(double, scale);
    const double baseline = 100;
    // Only what this drawing keeps matters; its image is never looked at.
    RecordingGraphics first(120, 130);
    first.setBold(true);
    first.setTextSize(74);
    first.setColor(Color::rgb(255, 255, 255));
    first.drawText(QStringLiteral("4"), 10, baseline, 0, false);

    RecordingGraphics g(120, 130, scale);
    g.setBold(bold);
    g.setTextSize(size);
    g.setColor(color);
    g.drawText(text, x, baseline, 0, false);

    // One pass, as g drew once; had g been given the kept white "4", the row with alpha 1 would
    // differ by up to 254 in alpha where the "4" is solid, far beyond the 2 allowed.
    QVERIFY(largestDifference(g.image(), drawnByQt(g, color, text, QPointF(x, baseline))) <= 2);
}

ZR_TEST_MAIN(TextImagesTest)
#include "TextImagesTest.moc"
