#include "TestMain.h"

#include "platform/Bundle.h"
#include "platform/Picture.h"

#include <QBuffer>

#include <cstring>
#include <link.h>

using platform::Color;
using platform::Picture;

namespace {
// A 3 x 2 picture with a different colour in each pixel, as PNG data.
QImage threeByTwo()
{
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgba(40 * x + 100 * y, 200 - 60 * x, 30 + 90 * y, 255));
    }
    return image;
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The image-format plugins mapped into the process.
int imagePluginsLoaded()
{
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (std::strstr(info->dlpi_name, "/imageformats/"))
                ++*static_cast<int*>(found);
            return 0;
        },
        &count);
    return count;
}
} // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    // First, before anything else of the process could load a plugin.
    void readingPngLoadsNoImagePlugin();
    void newPicturesStartByKind();
    void maskGreyGivesCoverage_data();
    void maskGreyGivesCoverage();
    void resolutionSetsThePointSize();
    void bundlePrefersTheSharpVariant();
    void undecodableBytesGiveNoPicture();
    void pngPixelsArriveWithTheFirstUse();
    void drawingIntoAPngPictureKeepsItsPixels();
    void brokenPixelDataGivesAnEmptyPicture();
    void copyTakesThePixelsAndTheResolution_data();
    void copyTakesThePixelsAndTheResolution();
};

// Left to guess the format, Qt loads every image-format plugin it has before
// its own PNG reader answers; the pictures of the first frame need none.
void PictureTest::readingPngLoadsNoImagePlugin()
{
    if (imagePluginsLoaded() > 0)
        QSKIP("an image-format plugin was loaded before the test");
    // threeByTwo(), written without Qt, whose writer loads the plugins.
    const auto picture = Picture::fromBase64Png(
        "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAI0lEQVR42mNgOCH3X6NH7n9AgNx/hpQTFf97eir+"
        "bwmo+A8AmHcNIck5rnoAAAAASUVORK5CYII=");
    QVERIFY(picture);
    QCOMPARE(picture->image().pixel(2, 1), threeByTwo().pixel(2, 1));
    QCOMPARE(imagePluginsLoaded(), 0);
}

void PictureTest::newPicturesStartByKind()
{
    QCOMPARE(qAlpha(Picture(4, 4).image().pixel(1, 1)), 0);
    QCOMPARE(Picture(4, 4, Picture::Ground::White).image().pixel(1, 1), qRgba(255, 255, 255, 255));
}

void PictureTest::maskGreyGivesCoverage_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("alpha");
    QTest::newRow("black keeps") << 0 << 255;
    QTest::newRow("white removes") << 255 << 0;
    QTest::newRow("grey 212 keeps 43") << 212 << 43;
    QTest::newRow("grey 192 keeps 63") << 192 << 63;
}

void PictureTest::maskGreyGivesCoverage()
{
    QFETCH(int, grey);
    QFETCH(int, alpha);
    Picture plate(2, 2, Picture::Ground::White);
    Picture mask(2, 2, Picture::Ground::White);
    {
        auto g = mask.graphics();
        g->setColor(Color::rgb(grey, grey, grey));
        g->fillRect(0, 0, 2, 2);
    }
    plate.applyMask(mask);
    QCOMPARE(qAlpha(plate.image().convertToFormat(QImage::Format_ARGB32).pixel(1, 1)), alpha);
}

void PictureTest::resolutionSetsThePointSize()
{
    Picture pic(32, 32);
    QCOMPARE(pic.width(), 32.0);
    pic.setResolution(144);
    QCOMPARE(pic.width(), 16.0);
    QCOMPARE(pic.pixelWidth(), 32);
}

void PictureTest::bundlePrefersTheSharpVariant()
{
    const platform::PicturePtr icon = platform::Bundle::picture(QStringLiteral("IcInfo"));
    QVERIFY(icon);
    QCOMPARE(icon->width(), 16.0);
    QCOMPARE(icon->pixelWidth(), 32);
    QVERIFY(!platform::Bundle::picture(QStringLiteral("NoSuchPicture")));
}

void PictureTest::undecodableBytesGiveNoPicture()
{
    QVERIFY(!Picture::fromPng(QByteArray("not a png")));
    QVERIFY(!Picture::fromBase64Png("@@@@"));
}

// Decoding waits for the first use, which must still find every pixel.
void PictureTest::pngPixelsArriveWithTheFirstUse()
{
    const platform::PicturePtr picture = Picture::fromPng(pngOf(threeByTwo()));
    QVERIFY(picture);
    QCOMPARE(picture->pixelWidth(), 3);
    QCOMPARE(picture->height(), 2.0);
    Picture canvas(3, 2);
    canvas.graphics()->drawPicture(*picture, 0, 0, 3, 2, 0, 0, 3, 2);
    QCOMPARE(canvas.image(), threeByTwo());
}

void PictureTest::drawingIntoAPngPictureKeepsItsPixels()
{
    const platform::PicturePtr picture = Picture::fromPng(pngOf(threeByTwo()));
    QVERIFY(picture);
    {
        auto g = picture->graphics();
        g->setColor(Color::rgb(0, 0, 0));
        g->fillRect(0, 0, 1, 1);
    }
    QImage expected = threeByTwo();
    expected.setPixel(0, 0, qRgba(0, 0, 0, 255));
    QCOMPARE(picture->image(), expected);
}

// Only the header is read up front: pixel data that breaks later draws
// nothing, and harms nothing.
void PictureTest::brokenPixelDataGivesAnEmptyPicture()
{
    QByteArray png = pngOf(threeByTwo());
    png.truncate(png.indexOf("IDAT") + 6);
    const platform::PicturePtr picture = Picture::fromPng(png);
    QVERIFY(picture);
    QCOMPARE(picture->pixelWidth(), 0);
    Picture canvas(3, 2, Picture::Ground::White);
    canvas.graphics()->drawPicture(*picture, 0, 0, 3, 2, 0, 0, 3, 2);
    QCOMPARE(canvas.image().pixel(1, 1), qRgba(255, 255, 255, 255));
}

void PictureTest::copyTakesThePixelsAndTheResolution_data()
{
    QTest::addColumn<QSize>("before");
    QTest::newRow("into pixels of the same size") << QSize(3, 2);
    QTest::newRow("of another size") << QSize(5, 5);
}

// The copy has the pixels and resolution of the picture copied, and drawing
// into either afterwards leaves the other as it was.
void PictureTest::copyTakesThePixelsAndTheResolution()
{
    QFETCH(QSize, before);
    Picture source(threeByTwo());
    source.setResolution(144);
    Picture copy(before.width(), before.height(), Picture::Ground::White);
    copy.copyFrom(source);
    QCOMPARE(copy.image(), threeByTwo());
    QCOMPARE(copy.resolution(), 144.0);
    {
        auto g = copy.graphics();
        g->setColor(Color::rgb(0, 0, 0));
        g->fillRect(0, 0, 1, 1);
    }
    QCOMPARE(source.image(), threeByTwo());
    copy.copyFrom(source);
    QCOMPARE(copy.image(), threeByTwo());
}

ZR_TEST_MAIN(PictureTest)
#include "PictureTest.moc"
