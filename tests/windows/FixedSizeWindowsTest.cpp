#include "TestMain.h"

#include "MainFixture.h"
#include "windows/WinAbout.h"
#include "windows/WinHelp.h"
#include "windows/WinNews.h"

#include <QWidget>
#include <QWindow>

// The window manager reads a fixed window from its size hints, the smallest
// size equal to the largest, and offers only the buttons the window asks
// for: none of these windows can be maximised, and only the main window
// minimised.
class FixedSizeWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void hintsOfAFixedWindow_data();
    void hintsOfAFixedWindow();
};

void FixedSizeWindowsTest::hintsOfAFixedWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("minimisable");
    QTest::newRow("main") << "main" << QSize(340, 120) << true;
    QTest::newRow("main without seconds") << "main without seconds" << QSize(300, 120) << true;
    QTest::newRow("help") << "help" << QSize(620, 600) << false;
    QTest::newRow("About") << "About" << QSize(520, 200) << false;
    QTest::newRow("news") << "news" << QSize(840, 600) << false;
}

void FixedSizeWindowsTest::hintsOfAFixedWindow()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(bool, minimisable);
    MainFixture f;
    platform::Window* shown = &f.main;
    if (window == QLatin1String("main without seconds")) {
        f.settle();
        f.main.SubShowSeconds(false);
        f.settle();
    }
    else if (window == QLatin1String("help"))
        shown = &WinHelp::instance();
    else if (window == QLatin1String("About"))
        shown = &WinAbout::instance();
    else if (window == QLatin1String("news"))
        shown = &WinNews::instance();
    shown->show();
    const QWindow* handle = shown->widget()->windowHandle();
    QVERIFY(handle);
    QCOMPARE(handle->minimumSize(), size);
    QCOMPARE(handle->maximumSize(), size);
    const Qt::WindowFlags flags = handle->flags();
    // Without it Qt would ask for the window manager's every button.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimisable);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

ZR_TEST_MAIN(FixedSizeWindowsTest)
#include "FixedSizeWindowsTest.moc"
