/*
 * Drives the main window's animations on the fixture's fake clock, where each advance of the clock
 * fires whatever timers fall due, and checks where controls sit at chosen moments. Each test
 * builds its own MainFixture and calls settle after a setting change or a start or stop, so that
 * the step under test begins from a finished layout. The _data functions feed rows through QFETCH
 * into the test of the same name. Together the tests cover the slide in and out on start and stop,
 * the width change when seconds are shown or hidden, the full-width view, the lock-mode nudge and
 * the launch pulse.
 */
#include "TestMain.h"

#include "MainFixture.h"
#include "controls/GraphicLabel.h"
#include "platform/Canvas.h"

class MainAnimationsTest : public QObject {
    Q_OBJECT
private slots:
    void slideIn_data();
    void slideIn();
    void slideInEnds();
    void slideOutBringsTheSetUpViewBack();
    void reversedSlideStartsAfresh();
    void secondsWidth_data();
    void secondsWidth();
    void rightAnchoredControlsFollowTheWidth();
    void fullWidthView();
    void fullViewOnlyWhileCounting();
    void lockModeNudgeKeepsTheWidth_data();
    void lockModeNudgeKeepsTheWidth();
    void launchPulse();
};

void MainAnimationsTest::slideIn_data()
{
    QTest::addColumn<bool>("showSeconds");
    QTest::addColumn<int>("left");
    // Both rows check the moment 100 ms into the slide: 134 is half of 268, the start button's
    // offset in the 340-wide window, and the narrow row gives its expected left as 228 - 113.
    QTest::newRow("window 340: L 268") << true << 134;
    QTest::newRow("window 300: L 228, d rounds down") << false << 228 - 113;
}

void MainAnimationsTest::slideIn()
{
    QFETCH(bool, showSeconds);
    QFETCH(int, left);
    MainFixture f;
    f.main.SubShowSeconds(showSeconds);
    f.settle();
    f.setDuration(0, 5, 0);
    f.main.SubStart();
    f.time.advance(100);
    QCOMPARE(f.main.CanvasShow->left(), left);
    QCOMPARE(f.main.CanvasShow->width(), f.main.ZRButtonStart->left() - left);
    QCOMPARE(f.main.CanvasFond->left(), left - f.main.CanvasFond->width());
}

void MainAnimationsTest::slideInEnds()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 0, 30);
    f.main.SubStart();
    // 205 ms is past the end of the slide, so the final layout is checked and its timer must have
    // disarmed itself.
    f.time.advance(205);
    QCOMPARE(f.main.CanvasShow->left(), 0);
    QCOMPARE(f.main.CanvasShow->width(), 268);
    QVERIFY(!f.main.ZRScrollHour->visible());
    QVERIFY(!f.main.LabelSound->visible());
    QVERIFY(f.main.ZRButtonPause->visible());
    QCOMPARE(f.main.ZRButtonPause->left(), 162);
    QCOMPARE(f.main.CanvasFond->left(), -265);
    QVERIFY(!f.time.isArmed(*f.main.TimerShow));
}

void MainAnimationsTest::slideOutBringsTheSetUpViewBack()
{
    MainFixture f;
    f.main.SubShowSeconds(false);
    f.settle();
    f.setDuration(0, 2, 0);
    f.main.SubStart();
    f.settle();
    f.main.SubStop();
    // After the first 5 ms the pickers are back before the canvas has moved much, so they show
    // beneath the outgoing slide.
    f.time.advance(5);
    QVERIFY(f.main.ZRScrollHour->visible());
    QVERIFY(!f.main.ZRScrollSecond->visible()); // seconds still hidden
    f.time.advance(100);
    // 228 x 105 / 200 = 119.7, and the position is truncated to 119.
    QCOMPARE(f.main.CanvasShow->left(), 119); // 228 / 200 x 105 ms, cut
    f.time.advance(100);
    QCOMPARE(f.main.CanvasShow->width(), 0);
    QCOMPARE(f.main.CanvasFond->left(), 0);
    QCOMPARE(f.main.ZRButtonStart->Size(), 64);
    QCOMPARE(f.main.myLabelTime, QStringLiteral("00:02"));
}

void MainAnimationsTest::reversedSlideStartsAfresh()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 2, 0);
    f.main.SubStart();
    f.time.advance(100);
    f.main.SubStop(); // half-way in: the pickers were never hidden
    f.time.advance(5);
    // A slide reversed half-way restarts from the left edge rather than continuing from its
    // midpoint, so after 5 ms the left is still near 0.
    QVERIFY(f.main.CanvasShow->left() <= 7);
    f.time.advance(200);
    QCOMPARE(f.main.CanvasShow->width(), 0);
}

void MainAnimationsTest::secondsWidth_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<QList<int>>("widths");
    // Each 20 ms tick moves the width by 12 or 14 pixels until it reaches 300 or 340.
    QTest::newRow("narrowing") << false << QList<int>{326, 312, 300, 300};
    QTest::newRow("widening") << true << QList<int>{312, 324, 336, 340};
}

void MainAnimationsTest::secondsWidth()
{
    QFETCH(bool, show);
    QFETCH(QList<int>, widths);
    MainFixture f;
    f.main.SubShowSeconds(!show);
    f.settle();
    f.main.SubShowSeconds(show);
    QList<int> seen;
    for (int i = 0; i < widths.size(); ++i) {
        f.time.advance(20);
        seen << f.main.width();
        const bool last = i == widths.size() - 1;
        // The seconds picker is hidden as soon as narrowing starts, but when widening it appears
        // only once the last width is reached.
        if (!show)
            QVERIFY(!f.main.ZRScrollSecond->visible()); // gone from the first tick
        else
            QCOMPARE(f.main.ZRScrollSecond->visible(), last);
    }
    QCOMPARE(seen, widths);
}

void MainAnimationsTest::rightAnchoredControlsFollowTheWidth()
{
    MainFixture f;
    f.main.SubShowSeconds(false);
    f.settle();
    // With seconds hidden the window is 300 wide, and these offsets are the controls' places at
    // that width.
    QCOMPARE(f.main.ZRButtonStart->left(), 228);
    QCOMPARE(f.main.LabelSound->left(), 120);
    QCOMPARE(f.main.CanvasSpeaker->left(), 100);
    QCOMPARE(f.main.ZRButtonHelp->left(), 276);
    QCOMPARE(f.main.ZRButtonLock->left(), 276);
    QCOMPARE(f.main.ZRButtonPro->left(), 254);
    QCOMPARE(f.main.CanvasFond->width(), 225);
    QCOMPARE(f.main.ZRScrollSecond->left(), 92);
    QCOMPARE(f.main.ZRButtonPause->left(), 290);
}

void MainAnimationsTest::fullWidthView()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 5, 0);
    f.main.SubStart();
    f.settle();
    f.main.SubShowFull(true);
    QVERIFY(!f.main.ZRButtonHelp->visible());
    QList<int> widths, sizes;
    // Fifteen 5 ms ticks grow the view from 273 to 340 while the start button shrinks by 8 each
    // tick, from 56 to 0.
    for (int i = 0; i < 15; ++i) {
        f.time.advance(5);
        widths << f.main.CanvasShow->width();
        sizes << f.main.ZRButtonStart->Size();
    }
    QCOMPARE(widths.first(), 273);
    QCOMPARE(widths.at(13), 338);
    QCOMPARE(widths.last(), 340);
    QCOMPARE(sizes.mid(0, 8), (QList<int>{56, 48, 40, 32, 24, 16, 8, 0}));
    QVERIFY(!f.time.isArmed(*f.main.TimerShowFull));

    f.main.SubShowFull(false);
    // Going back takes the same fifteen ticks and restores the 268 width and the 64 size of the
    // start button.
    f.time.advance(15 * 5);
    QCOMPARE(f.main.CanvasShow->width(), 268);
    QCOMPARE(f.main.ZRButtonStart->Size(), 64);
    QVERIFY(f.main.ZRButtonHelp->visible());
    QVERIFY(f.main.ZRButtonPause->visible());
}

void MainAnimationsTest::fullViewOnlyWhileCounting()
{
    MainFixture f;
    f.settle();
    // The window is idle, so the request is ignored: it stays inactive, the help button stays
    // visible and no timer is armed.
    f.main.SubShowFull(true);
    QVERIFY(!f.main.winActive);
    QVERIFY(f.main.ZRButtonHelp->visible());
    QVERIFY(!f.time.isArmed(*f.main.TimerShowFull));
}

void MainAnimationsTest::lockModeNudgeKeepsTheWidth_data()
{
    QTest::addColumn<bool>("showSeconds");
    QTest::addColumn<int>("width");
    QTest::newRow("widest window") << true << 340;
    QTest::newRow("narrow window") << false << 300;
}

void MainAnimationsTest::lockModeNudgeKeepsTheWidth()
{
    QFETCH(bool, showSeconds);
    QFETCH(int, width);
    MainFixture f;
    f.main.SubShowSeconds(showSeconds);
    f.settle();
    f.main.SubIsFloating(true);
    f.setDuration(0, 5, 0);
    // Three start and stop rounds in floating mode must leave the width exactly as it was, with no
    // drift.
    for (int i = 0; i < 3; ++i) {
        f.main.SubStart();
        f.settle();
        f.main.SubStop();
        f.settle();
    }
    QCOMPARE(f.main.width(), width);
}

void MainAnimationsTest::launchPulse()
{
    MainFixture f;
    QList<int> greens;
    // No settle is called here: the pulse starts with the window, and its green level is sampled
    // every 50 ms over 101 ticks until it ends white with its timer off.
    for (int tick = 1; tick <= 101; ++tick) {
        f.time.advance(50);
        greens << f.main.ZRButtonPro->ControlColor().green;
    }
    QCOMPARE(greens.at(0), 247);
    QCOMPARE(greens.at(15), 127);
    QCOMPARE(greens.mid(31, 3), (QList<int>{255, 255, 255}));
    QCOMPARE(greens.at(49), 127);
    QCOMPARE(f.main.ZRButtonPro->ControlColor(), platform::Color::rgb(255, 255, 255));
    QVERIFY(!f.time.isArmed(*f.main.TimerHeart));
}

ZR_TEST_MAIN(MainAnimationsTest)
#include "MainAnimationsTest.moc"
