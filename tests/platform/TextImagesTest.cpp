#include "TestMain.h"

#include "platform/RecordingGraphics.h"

#include <QPainter>

using platform::Color;
using platform::RecordingGraphics;

namespace {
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

bool anyInk(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < argb.height(); ++row) {
        for (int column = 0; column < argb.width(); ++column) {
            if (qAlpha(argb.pixel(column, row)) != 0)
                return true;
        }
    }
    return false;
}
} // namespace

// Large figures come from kept images; they must give the pixels that drawing
// the text itself gives, wherever they fall within a pixel.
class TextImagesTest : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsTheTextItself_data();
    void samePixelsAsTheTextItself();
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

    RecordingGraphics g(120, 130, scale);
    g.setFontName(QStringLiteral("System"));
    g.setBold(true);
    g.setTextSize(size);
    g.setColor(color);
    g.drawText(text, x, baseline, 0, false);
    g.drawText(text, x, baseline, 0, false); // the second time from the kept image

    QImage reference(g.image().size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    reference.setDevicePixelRatio(scale);
    {
        QPainter p(&reference);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(g.font());
        p.setPen(color.toQColor());
        p.drawText(QPointF(x, baseline), text);
        p.drawText(QPointF(x, baseline), text);
    }
    QVERIFY(anyInk(reference));
    QVERIFY(largestDifference(g.image(), reference) <= 2);
}

ZR_TEST_MAIN(TextImagesTest)
#include "TextImagesTest.moc"
