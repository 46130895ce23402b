/*
 * Draws text on a grey image, once with QPainter::drawText and once through TextLayouts::draw
 * under the same painter state, and demands identical pixels. The second kept drawing of a text is
 * served from the layout the first one kept, and a layout kept for one font must not serve
 * another.
 */
#include "TestMain.h"

#include "ImageChecks.h"
#include "platform/TextLayouts.h"

#include <QPainter>

namespace {
// One drawing's font and transform; fontOf rounds pixelSize to whole pixels.
struct Setting {
    double pixelSize = 13;
    bool bold = false;
    double scale = 1; // of the painter's transform
};

QFont fontOf(const Setting& setting)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(qRound(setting.pixelSize));
    font.setBold(setting.bold);
    return font;
}

// The text drawn on a grey ground, by Qt itself or from a kept layout.
QImage drawn(const Setting& setting, const QString& text, QPointF baseline, bool kept)
{
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(232, 232, 232));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At 48/1024, the tile's baseline (395, 512) lands at about (18.5, 24) in the 120 by 60 image,
    // and a 162-pixel font comes to under 8 pixels.
    p.scale(setting.scale, setting.scale);
    p.setFont(fontOf(setting));
    p.setPen(QColor(64, 64, 64));
    if (kept)
        platform::TextLayouts::draw(p, text, baseline);
    else
        p.drawText(baseline, text);
    return image;
}
} // namespace

// Lets Setting be a test column.
Q_DECLARE_METATYPE(Setting)

// Text drawn from kept layouts must give the pixels of drawText.
class TextLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsDrawText_data();
    void samePixelsAsDrawText();
    void aKeptLayoutServesOnlyItsOwnFont_data();
    void aKeptLayoutServesOnlyItsOwnFont();
};

void TextLayoutsTest::samePixelsAsDrawText_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("baseline");
    QTest::newRow("a label") << Setting{} << "Ripple" << QPointF(10, 30);
    QTest::newRow("between pixels") << Setting{} << "00:45:00" << QPointF(10.5, 30.25);
    QTest::newRow("the tile's figures, scaled down") << Setting{162, true, 48.0 / 1024} << "00:44"
                                                     << QPointF(395, 512);
    QTest::newRow("a tile's digit") << Setting{352, true, 48.0 / 1024} << "9" << QPointF(410, 640);
    QTest::newRow("ligatures and kerning") << Setting{20} << "office AVA" << QPointF(2, 40);
    QTest::newRow("right to left") << Setting{} << QString::fromUtf8("שלום 12") << QPointF(20, 30);
    QTest::newRow("a tab") << Setting{} << "a\tb" << QPointF(4, 30);
    QTest::newRow("a line feed") << Setting{} << "two\nlines" << QPointF(4, 30);
    QTest::newRow("nothing") << Setting{} << "" << QPointF(4, 30);
}

void TextLayoutsTest::samePixelsAsDrawText()
{
    QFETCH(Setting, setting);
    QFETCH(QString, text);
    QFETCH(QPointF, baseline);
    const QImage byQt = drawn(setting, text, baseline, false);
    // Exact equality with no tolerance: every pixel of the kept drawing must be drawText's.
    QCOMPARE(drawn(setting, text, baseline, true), byQt);
    // The second time from the kept layout.
    QCOMPARE(drawn(setting, text, baseline, true), byQt);
}

void TextLayoutsTest::aKeptLayoutServesOnlyItsOwnFont_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::newRow("another size") << Setting{26};
    QTest::newRow("bold") << Setting{13, true};
}

// Each drawing first keeps the layout of "12" at 13 pixels, not bold.
void TextLayoutsTest::aKeptLayoutServesOnlyItsOwnFont()
{
    QFETCH(Setting, setting);
    const QString text = QStringLiteral("12");
    const QPointF baseline(10, 25);
    // Keeps the layout of "12" for the default setting; the image itself is not used.
    drawn(Setting{}, text, baseline, true);
    const QImage byQt = drawn(setting, text, baseline, false);
    // The changed font must change the pixels at all, or a layout wrongly served from the kept
    // "12" could not be told apart from the right one.
    QVERIFY(byQt != drawn(Setting{}, text, baseline, false));
    QCOMPARE(drawn(setting, text, baseline, true), byQt);
}

ZR_TEST_MAIN(TextLayoutsTest)
#include "TextLayoutsTest.moc"
