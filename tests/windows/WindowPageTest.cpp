/*
 * Tests two WindowPage helpers. centredIn returns the top-left corner that centres a size in an
 * area: it halves each edge's difference, truncating toward zero, and adds the area's origin.
 * keepLabelsClearOf shrinks a label's text room so that it stays clear of a canvas. The second
 * test lays pictures over one label in turn, calls it after each one, and then reads the room that
 * remains.
 */
#include "TestMain.h"

#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Window.h"
#include "windows/WindowPage.h"

// What the help, news and About pages share that no one page shows whole.
class WindowPageTest : public QObject {
    Q_OBJECT
private slots:
    void centresEachEdgeTruncatedTowardZero_data();
    void centresEachEdgeTruncatedTowardZero();
    void labelsKeepClearOfEveryPicture_data();
    void labelsKeepClearOfEveryPicture();
};

void WindowPageTest::centresEachEdgeTruncatedTowardZero_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("corner");
    const QSize help(620, 600);
    const QSize about(520, 200);
    const QSize news(840, 600);
    QTest::newRow("help, 1280 x 800") << QRect(0, 0, 1280, 800) << help << QPoint(330, 100);
    QTest::newRow("help, a difference of 659") << QRect(0, 0, 1279, 800) << help << QPoint(329, 100);
    // Here 599 - 620 = -21, and -21 / 2 gives -10 rather than the floor of -11, so an oversized
    // page hangs over both sides nearly equally.
    QTest::newRow("help, a difference of -21") << QRect(0, 0, 599, 600) << help << QPoint(-10, 0);
    // The origin adds in: y = 25 + (875 - 200) / 2 = 25 + 337 = 362.
    QTest::newRow("About, below a menu bar") << QRect(0, 25, 1440, 875) << about << QPoint(460, 362);
    QTest::newRow("About, 501 wide") << QRect(0, 0, 501, 200) << about << QPoint(-9, 0);
    QTest::newRow("news, halves truncated") << QRect(0, 25, 999, 875) << news << QPoint(79, 162);
    QTest::newRow("news, 799 wide") << QRect(0, 0, 799, 600) << news << QPoint(-20, 0);
    QTest::newRow("news, 640 x 480") << QRect(0, 0, 640, 480) << news << QPoint(-100, -60);
    // One more row of height turns -120 / 2 = -60 into -119 / 2 = -59, which shows the truncation
    // on the vertical edge too.
    QTest::newRow("news, 640 x 481") << QRect(0, 0, 640, 481) << news << QPoint(-100, -59);
}

void WindowPageTest::centresEachEdgeTruncatedTowardZero()
{
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(QPoint, corner);
    QCOMPARE(WindowPage::centredIn(area, size), corner);
}

void WindowPageTest::labelsKeepClearOfEveryPicture_data()
{
    // A label at (20, 100), 400 x 100, and the pictures laid over it in turn.
    QTest::addColumn<QList<QRect>>("pictures");
    QTest::addColumn<QSize>("room");
    const QRect rightEnd(300, 50, 200, 300); // leaves 280 x 100 left of it, 400 x 0 above
    const QRect lowerPart(100, 180, 400, 100); // leaves 80 x 100 left of it, 400 x 80 above
    QTest::newRow("apart") << QList<QRect>{QRect(500, 0, 100, 100)} << QSize(400, 100);
    QTest::newRow("over the right end: the part left of it") << QList<QRect>{rightEnd} << QSize(280, 100);
    QTest::newRow("over the lower part: the part above it") << QList<QRect>{lowerPart} << QSize(400, 80);
    // Both options leave no area here, 0 x 100 to the left and 400 x 0 above, and the expected
    // room is the one to the left.
    QTest::newRow("over the whole label: no room") << QList<QRect>{QRect(0, 0, 500, 300)} << QSize(0, 100);
    // After the first picture the room is 280 x 100. The second picture then leaves 80 x 100 to
    // its left or 280 x 80 above it, and the larger, 280 x 80, is expected.
    QTest::newRow("two pictures: clear of both") << QList<QRect>{rightEnd, lowerPart} << QSize(280, 80);
    QTest::newRow("the same two the other way round") << QList<QRect>{lowerPart, rightEnd} << QSize(280, 80);
    // The second picture overlaps the original label but starts at x 320, right of the room that
    // ends at 20 + 280 = 300, so the room stays 280 x 100.
    QTest::newRow("a second one beside the room left by the first")
        << QList<QRect>{rightEnd, QRect(320, 150, 50, 50)} << QSize(280, 100);
}

void WindowPageTest::labelsKeepClearOfEveryPicture()
{
    QFETCH(QList<QRect>, pictures);
    QFETCH(QSize, room);
    platform::Window window;
    auto* label = WindowPage::makeLabel(window, nullptr, QStringLiteral("Label"), {20, 100, 400, 100},
                                        WindowPage::LabelDesign{QStringLiteral("System")}, QStringLiteral("Text"));
    for (const QRect& picture : pictures) {
        // The window owns its controls.
        const auto* canvas = WindowPage::makeCanvas(window, QStringLiteral("Picture"), picture, nullptr);
        WindowPage::keepLabelsClearOf(window, *canvas);
    }
    QCOMPARE(label->textRoom(), room);
}

ZR_TEST_MAIN(WindowPageTest)
#include "WindowPageTest.moc"
