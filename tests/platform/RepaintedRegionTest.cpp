#include "TestMain.h"

#include "ImageChecks.h"
#include "platform/PainterGraphics.h"

#include <QImage>
#include <QPainter>

using platform::Color;
using platform::PainterGraphics;

namespace {
const QRect kRepainted(40, 40, 60, 30);

// The text drawn as a repaint of kRepainted draws it: clipped to it, and told
// what is repainted or not.
QImage drawn(const QString& text, double size, double x, double y, bool told)
{
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setClipRect(kRepainted);
    PainterGraphics g(painter, image.width(), image.height(), 1);
    if (told)
        g.setRepaintedRegion(QRegion(kRepainted));
    g.setTextSize(size);
    g.setColor(Color::rgb(255, 255, 255));
    g.drawText(text, x, y, 0, false);
    return image;
}
} // namespace

// A repaint skips the text that lies wholly outside what it repaints; text
// that reaches into it by a few pixels must still be drawn.
class RepaintedRegionTest : public QObject {
    Q_OBJECT
private slots:
    void textReachingInIsDrawn_data();
    void textReachingInIsDrawn();
};

void RepaintedRegionTest::textReachingInIsDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("above: descenders reach in") << "gjpqy" << 13.0 << 50.0 << 39.0;
    QTest::newRow("below: capitals and accents reach in") << QString::fromUtf8("ÉÅH") << 13.0 << 50.0 << 81.0;
    QTest::newRow("left: the end of a line reaches in") << "a long line ends here" << 13.0 << -60.0 << 55.0;
    QTest::newRow("right: the start reaches in") << "Wide" << 13.0 << 99.0 << 55.0;
    QTest::newRow("large figures just below") << "08" << 74.0 << 45.0 << 120.0;
}

void RepaintedRegionTest::textReachingInIsDrawn()
{
    QFETCH(QString, text);
    QFETCH(double, size);
    QFETCH(double, x);
    QFETCH(double, y);
    const QImage everything = drawn(text, size, x, y, false);
    QVERIFY(anyInk(everything));
    QCOMPARE(drawn(text, size, x, y, true), everything);
}

ZR_TEST_MAIN(RepaintedRegionTest)
#include "RepaintedRegionTest.moc"
