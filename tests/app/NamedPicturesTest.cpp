#include "TestMain.h"

#include "app/NamedPictures.h"
#include "platform/Bundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class NamedPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureIsInTheBundle();
    void cachedAfterSuccessRetriedAfterFailure();
};

void NamedPicturesTest::everyPictureIsInTheBundle()
{
    // PicNews is left to the caching test, which needs it not yet loaded.
    const QList<platform::PicturePtr (*)()> all{IcInfo, IcLock, IcPro, IcSpeaker, IcTimer, IcUnlock,
                                                PicTimer, PicHelp, MAS_DE, MAS_EN, MAS_FR, IcPause,
                                                IcPlay, AppIcon, Kairex};
    for (auto accessor : all)
        QVERIFY(accessor());
    QCOMPARE(IcSpeaker()->width(), 16.0);
    QCOMPARE(IcInfo(), IcInfo());
}

void NamedPicturesTest::cachedAfterSuccessRetriedAfterFailure()
{
    QTemporaryDir bundle;
    QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Resources/Pictures")));
    platform::Bundle::setContentsFolderForTesting(bundle.path());
    const QString file = bundle.filePath(QStringLiteral("Resources/Pictures/PicNews.png"));

    QVERIFY(!PicNews());
    QVERIFY(QFile::copy(QStringLiteral(ZR_TEST_BUNDLE "/Resources/Pictures/PicNews.png"), file));
    const platform::PicturePtr loaded = PicNews();
    QVERIFY(loaded);

    QVERIFY(QFile::remove(file));
    QCOMPARE(PicNews(), loaded);
    platform::Bundle::setContentsFolderForTesting(QStringLiteral(ZR_TEST_BUNDLE));
}

ZR_TEST_MAIN(NamedPicturesTest)
#include "NamedPicturesTest.moc"
