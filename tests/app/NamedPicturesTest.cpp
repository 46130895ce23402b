/*
 * Checks that each named picture function returns the picture in the file of its own name in the
 * bundle's Pictures folder, and that repeated calls share one result. It also checks that PicNews
 * keeps a successful load but tries again after a failed one. The caching test points the bundle
 * at a temporary folder, then restores the built bundle at its end.
 */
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
    // The help's picture is the French one: the tests' desktop is French.
    const QList<platform::PicturePtr (*)()> all{IcInfo, IcLock, IcPro, IcSpeaker, IcTimer, IcUnlock,
                                                PicTimer, PicHelp, MAS_DE, MAS_EN, MAS_FR, IcPause,
                                                IcPlay, AppIcon, Kairex};
    // This list must follow the same order as all: entry i is the file name of picture i.
    const QStringList names{QStringLiteral("IcInfo"), QStringLiteral("IcLock"), QStringLiteral("IcPro"),
                            QStringLiteral("IcSpeaker"), QStringLiteral("IcTimer"), QStringLiteral("IcUnlock"),
                            QStringLiteral("PicTimer"), QStringLiteral("PicHelp_FR"), QStringLiteral("MAS_DE"),
                            QStringLiteral("MAS_EN"), QStringLiteral("MAS_FR"), QStringLiteral("IcPause"),
                            QStringLiteral("IcPlay"), QStringLiteral("AppIcon"), QStringLiteral("Kairex")};
    const QDir folder(QDir(platform::Bundle::resourcesFolder()).filePath(QStringLiteral("Pictures")));
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Each one is the file of its own name, not just some picture.
        QString file = folder.filePath(names[i] + QStringLiteral("@2x.png"));
        // The double-resolution file is compared when it exists; otherwise the plain file of that
        // name is used.
        if (!QFile::exists(file))
            file = folder.filePath(names[i] + QStringLiteral(".png"));
        // Compared premultiplied: clear pixels carry no colour.
        const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!expected.isNull(), qPrintable(file));
        const platform::PicturePtr picture = all[i]();
        // A null picture fails here with the picture's name, before its image is read.
        QVERIFY2(picture, qPrintable(names[i]));
        QVERIFY2(picture->image().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected, qPrintable(names[i]));
    }
    // Besides the pixels, one size check: the speaker icon is 16 wide, compared as a double.
    QCOMPARE(IcSpeaker()->width(), 16.0);
    // Two calls give the same pointer, so a picture is loaded once and then shared.
    QCOMPARE(IcInfo(), IcInfo());
}

void NamedPicturesTest::cachedAfterSuccessRetriedAfterFailure()
{
    QTemporaryDir bundle;
    QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Resources/Pictures")));
    platform::Bundle::setContentsFolderForTesting(bundle.path());
    const QString file = bundle.filePath(QStringLiteral("Resources/Pictures/PicNews.png"));

    // The Pictures folder is still empty, so the first call finds no file and returns null. That
    // failure is not kept.
    QVERIFY(!PicNews());
    QVERIFY(QFile::copy(QStringLiteral(ZR_TEST_BUNDLE "/Resources/Pictures/PicNews.png"), file));
    const platform::PicturePtr loaded = PicNews();
    QVERIFY(loaded);

    QVERIFY(QFile::remove(file));
    // Once loaded, the picture no longer depends on its file: the same pointer comes back after
    // the file is removed.
    QCOMPARE(PicNews(), loaded);
    // Points the bundle back at the built one so that later tests find their pictures.
    platform::Bundle::setContentsFolderForTesting(QStringLiteral(ZR_TEST_BUNDLE));
}

ZR_TEST_MAIN(NamedPicturesTest)
#include "NamedPicturesTest.moc"
