/*
 * Tests three things about the application. The first is the data folder that findOrMakeDataFolder
 * finds or makes under a base folder. The second is the opacity of the plate that
 * App::SubLabelMask returns. The third is that the application icon is set only after the main
 * window has painted once. The data-folder cases are built in a temporary folder, and a plain file
 * is put where a folder should go when that folder must fail to be made. FirstPaint watches every
 * event of the application to record whether an icon was present at the first paint.
 */
#include "TestMain.h"

#include "app/App.h"
#include "main/Main.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

namespace {
// Whether the application had an icon when a window first painted.
class FirstPaint final : public QObject {
public:
    // Installed on the application object, so it sees paint events for every window. It is removed
    // on destruction, so a finished test leaves no filter behind.
    FirstPaint() { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // Only the first paint event records anything; later paints leave both fields
            // unchanged.
            iconAtFirstPaint = !QApplication::windowIcon().isNull();
        }
        // Returning false lets the event reach its window as usual, so the filter only observes.
        return false;
    }

    bool painted = false;
    bool iconAtFirstPaint = false;
};
} // namespace

class AppTest : public QObject {
    Q_OBJECT
private slots:
    void dataFolder_data();
    void dataFolder();
    void labelPlateOpacity_data();
    void labelPlateOpacity();
    void applicationIconFollowsTheMainWindowsFirstFrame();
};

void AppTest::dataFolder_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("blockingFile");
    QTest::addColumn<bool>("baseExists");
    QTest::addColumn<bool>("found");
    // Columns: folders that exist under the base beforehand, a file created in a folder's place,
    // whether the base itself exists, and whether the timer folder is expected to be found.
    QTest::newRow("fresh account") << QStringList{} << QString() << true << true;
    QTest::newRow("later start") << QStringList{"VemoraSoftware/Timer"} << QString() << true << true;
    QTest::newRow("only the vendor folder") << QStringList{"VemoraSoftware"} << QString() << true << true;
    QTest::newRow("no application-data folder") << QStringList{} << QString() << false << false;
    QTest::newRow("vendor folder cannot be made")
        << QStringList{} << QStringLiteral("VemoraSoftware") << true << false;
    QTest::newRow("timer folder cannot be made")
        << QStringList{"VemoraSoftware"} << QStringLiteral("VemoraSoftware/Timer") << true << false;
}

void AppTest::dataFolder()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, blockingFile);
    QFETCH(bool, baseExists);
    QFETCH(bool, found);
    QTemporaryDir home;
    // The base lies inside a fresh temporary home, so each row starts from an empty tree and
    // leaves nothing behind.
    const QString base = home.filePath(QStringLiteral("config"));
    if (baseExists)
        QVERIFY(QDir().mkpath(base));
    for (const QString& folder : existing)
        QVERIFY(QDir(base).mkpath(folder));
    if (!blockingFile.isEmpty()) {
        // A file where the folder should be: the folder cannot be made, even as root.
        QFile file(QDir(base).filePath(blockingFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const QString folder = findOrMakeDataFolder(base);

    const QString expected = QDir(base).filePath(QStringLiteral("VemoraSoftware/Timer"));
    QCOMPARE(folder, found ? expected : QString());
    // On failure the result is an empty string, and the timer folder does not exist afterwards.
    QCOMPARE(QDir(expected).exists(), found);
    // In every row the base keeps the state it was set up with, so a missing base is not created
    // by the call.
    QCOMPARE(QDir(base).exists(), baseExists);
}

void AppTest::labelPlateOpacity_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("alpha");
    // Rows: alpha 63 on the two top and two bottom rows, 43 in the body, and 0 inside the rounded
    // right end of the 168 by 32 plate.
    QTest::newRow("top row") << 10 << 0 << 63;
    QTest::newRow("second row") << 10 << 1 << 63;
    QTest::newRow("body") << 10 << 15 << 43;
    QTest::newRow("next to last row") << 10 << 30 << 63;
    QTest::newRow("last row") << 10 << 31 << 63;
    QTest::newRow("top right inside the disc") << 167 << 0 << 0;
    QTest::newRow("bottom right inside the disc") << 167 << 31 << 0;
    QTest::newRow("left of the disc on the top row") << 150 << 0 << 63;
    QTest::newRow("bottom row inside the arc") << 140 << 31 << 0;
}

void AppTest::labelPlateOpacity()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, alpha);
    const platform::PicturePtr plate = App::SubLabelMask();
    QCOMPARE(plate->pixelWidth(), 168);
    QCOMPARE(plate->pixelHeight(), 32);
    const QRgb pixel = plate->image().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
    QCOMPARE(qAlpha(pixel), alpha);
    // Wherever the plate is at all visible, its colour is pure white, so red, green and blue sum
    // to 3 × 255.
    if (alpha > 0)
        QCOMPARE(qRed(pixel) + qGreen(pixel) + qBlue(pixel), 3 * 255);
}

// Decoding the largest picture of the start must not delay the first frame,
// which does not show it; the icon still comes once the frame is out.
void AppTest::applicationIconFollowsTheMainWindowsFirstFrame()
{
    // Precondition: no icon is set yet, so any icon seen later comes from opening the main window.
    QVERIFY(QApplication::windowIcon().isNull());
    const FirstPaint firstPaint;
    App::openMainWindow();
    // QTRY_VERIFY keeps processing events until the first paint has happened or the timeout
    // passes.
    QTRY_VERIFY(firstPaint.painted);
    QVERIFY(!firstPaint.iconAtFirstPaint);
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // Closed so that later test functions start without a main window.
    Main::instance().close();
}

ZR_TEST_MAIN(AppTest)
#include "AppTest.moc"
