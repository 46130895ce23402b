/*
 * Checks how the main window sets itself up and reacts: the view it opens in, moving by the
 * background, activation and deactivation, and its lock, help and pro buttons. It also checks
 * which windows closing takes down with it. Tests drive the window through dispatchActivate,
 * dispatchDeactivate and mouse down/up pairs on buttons. Where the canvas width changes over time,
 * they advance the fixture's clock before reading it.
 */
#include "TestMain.h"

#include "MainFixture.h"
#include "platform/Canvas.h"
#include "windows/WinAlert.h"
#include "windows/WinHelp.h"
#include "windows/WinNews.h"

class MainWindowSetupTest : public QObject {
    Q_OBJECT
private slots:
    void openEndsInTheSetUpView();
    void moveByBackground_data();
    void moveByBackground();
    void activationEnablesStartOnlyForADuration_data();
    void activationEnablesStartOnlyForADuration();
    void deactivationGrowsTheViewOnlyWhileCounting();
    void lockButtonTogglesFloating();
    void helpButtonFollowsWhatIsOpen();
    void proButtonTogglesTheNewsWindow();
    void closingClosesHelpAndNews();
    void closingTakesTheBandAlong();
};

void MainWindowSetupTest::openEndsInTheSetUpView()
{
    MainFixture f;
    // Opens in the set-up view: no title, movable by its background, a canvas 0 wide at left 268,
    // and not started.
    QVERIFY(f.main.title().isEmpty());
    QVERIFY(f.main.MovableBackground);
    QVERIFY(f.main.isMovableByBackground());
    QCOMPARE(f.main.CanvasShow->width(), 0);
    QCOMPARE(f.main.CanvasShow->left(), 268);
    QVERIFY(!f.main.ZRButtonStart->IsStarted);
}

void MainWindowSetupTest::moveByBackground_data()
{
    QTest::addColumn<QList<bool>>("calls");
    QTest::addColumn<bool>("movable");
    // False is entering a control and true is leaving one. In every row the window ends movable
    // exactly when the last call was true.
    QTest::newRow("enter a control") << QList<bool>{false} << false;
    QTest::newRow("enter then leave") << QList<bool>{false, true} << true;
    QTest::newRow("two exits") << QList<bool>{true, true} << true;
    QTest::newRow("two enters") << QList<bool>{false, false} << false;
}

void MainWindowSetupTest::moveByBackground()
{
    QFETCH(QList<bool>, calls);
    QFETCH(bool, movable);
    MainFixture f;
    for (const bool call : calls)
        f.main.MoveByBackground(call);
    QCOMPARE(f.main.MovableBackground, movable);
    QCOMPARE(f.main.isMovableByBackground(), movable);
}

void MainWindowSetupTest::activationEnablesStartOnlyForADuration_data()
{
    QTest::addColumn<bool>("activate");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("activate, zero") << true << 0ll << false;
    QTest::newRow("deactivate, zero") << false << 0ll << false;
    QTest::newRow("activate, five minutes") << true << 5ll << true;
}

void MainWindowSetupTest::activationEnablesStartOnlyForADuration()
{
    QFETCH(bool, activate);
    QFETCH(qint64, minutes);
    QFETCH(bool, enabled);
    MainFixture f;
    f.setDuration(0, minutes, 0);
    // Start is first set to the opposite of the expected state, so the check sees a change made by
    // the (de)activation rather than a leftover state.
    f.main.ZRButtonStart->setEnabled(!enabled);
    if (activate)
        f.main.dispatchActivate();
    else
        f.main.dispatchDeactivate();
    QCOMPARE(f.main.ZRButtonStart->enabled(), enabled);
}

void MainWindowSetupTest::deactivationGrowsTheViewOnlyWhileCounting()
{
    MainFixture f;
    f.settle();
    // While idle, deactivating leaves the canvas 0 wide and the background not movable.
    f.main.dispatchDeactivate();
    f.time.advance(200);
    QCOMPARE(f.main.CanvasShow->width(), 0);
    QVERIFY(!f.main.MovableBackground);

    f.setDuration(0, 5, 0);
    f.main.SubStart();
    f.settle();
    f.main.dispatchDeactivate();
    f.time.advance(200);
    // While counting, deactivating grows the canvas to 340, and activating shrinks it back to 268
    // with moving restored.
    QCOMPARE(f.main.CanvasShow->width(), 340);
    f.main.dispatchActivate();
    f.time.advance(200);
    QCOMPARE(f.main.CanvasShow->width(), 268);
    QVERIFY(f.main.MovableBackground);
}

void MainWindowSetupTest::lockButtonTogglesFloating()
{
    MainFixture f;
    for (const bool expected : {true, false}) {
        // A down and up at (8, 8) is one click; the first click turns floating on and the second
        // turns it off.
        f.main.ZRButtonLock->dispatchMouseDown(8, 8);
        f.main.ZRButtonLock->dispatchMouseUp(8, 8);
        QCOMPARE(f.main.IsFloatingWindow, expected);
        QCOMPARE(f.main.isFloating(), expected);
        QCOMPARE(f.main.ZRButtonLock->IsON, expected);
    }
}

void MainWindowSetupTest::helpButtonFollowsWhatIsOpen()
{
    MainFixture f;
    f.main.ZRButtonHelp->dispatchMouseDown(8, 8);
    f.main.ZRButtonHelp->dispatchMouseUp(8, 8);
    QVERIFY(WinHelp::existing());
    QVERIFY(f.main.HelpOpen);
    QVERIFY(f.main.ZRButtonHelp->IsActive());

    // Closing help by itself has to clear HelpOpen and the button's active state, so the next
    // click opens a new help window.
    WinHelp::existing()->close(); // by its own close button
    QVERIFY(!f.main.HelpOpen);
    QVERIFY(!f.main.ZRButtonHelp->IsActive());
    f.main.ZRButtonHelp->dispatchMouseDown(8, 8);
    f.main.ZRButtonHelp->dispatchMouseUp(8, 8);
    QVERIFY(WinHelp::existing());
}

void MainWindowSetupTest::proButtonTogglesTheNewsWindow()
{
    MainFixture f;
    for (const bool open : {true, false}) {
        f.main.ZRButtonPro->dispatchMouseDown(8, 8);
        f.main.ZRButtonPro->dispatchMouseUp(8, 8);
        // Each click flips NewsOpen, and the news window exists exactly while it is open.
        QCOMPARE(f.main.NewsOpen, open);
        QCOMPARE(WinNews::existing() != nullptr, open);
    }
}

void MainWindowSetupTest::closingClosesHelpAndNews()
{
    MainFixture f;
    WinHelp::Show();
    WinNews::Show();
    // Help and news, opened through their static Show, both close with the main window.
    f.main.close();
    QVERIFY(!WinHelp::existing());
    QVERIFY(!WinNews::existing());
}

void MainWindowSetupTest::closingTakesTheBandAlong()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 0, 1);
    f.main.SubStart();
    // A one-second countdown run for two seconds has ended and shown the band, so closing the main
    // window has to remove the alert too.
    f.time.advance(2000);
    QVERIFY(MainFixture::bandShown());
    f.main.close();
    QVERIFY(!WinAlert::existing());
}

ZR_TEST_MAIN(MainWindowSetupTest)
#include "MainWindowSetupTest.moc"
