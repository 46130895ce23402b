#include "TestMain.h"

#include "platform/Bundle.h"
#include "platform/Picture.h"

using platform::Color;
using platform::Picture;

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    void newPicturesStartByKind();
    void maskGreyGivesCoverage_data();
    void maskGreyGivesCoverage();
    void resolutionSetsThePointSize();
    void bundlePrefersTheSharpVariant();
    void undecodableBytesGiveNoPicture();
};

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

ZR_TEST_MAIN(PictureTest)
#include "PictureTest.moc"
