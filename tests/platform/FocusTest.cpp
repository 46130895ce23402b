#include "TestMain.h"

#include "platform/Window.h"

#include <QWidget>
#include <QWindow>

namespace {
// A shown window of the program, the desktop's activation granted to it.
void activate(platform::Window& window)
{
    window.show();
    window.widget()->windowHandle()->requestActivate();
    QCoreApplication::processEvents();
}
} // namespace

class FocusTest : public QObject {
    Q_OBJECT
private slots:
    void setFocusTakesNoActivationFromAnotherProgram_data();
    void setFocusTakesNoActivationFromAnotherProgram();
};

void FocusTest::setFocusTakesNoActivationFromAnotherProgram_data()
{
    QTest::addColumn<bool>("userElsewhere"); // another program holds the activation
    QTest::newRow("from another of the program's windows") << false;
    QTest::newRow("while another program is active") << true;
}

// The keyboard focus moves inside the program; the activation follows it
// only while the program holds it.
void FocusTest::setFocusTakesNoActivationFromAnotherProgram()
{
    QFETCH(bool, userElsewhere);
    platform::Window focused;
    platform::Window other;
    focused.show();
    activate(other);
    QCOMPARE(QApplication::activeWindow(), other.widget());
    if (userElsewhere)
        QApplication::setActiveWindow(nullptr);

    focused.setFocus();
    QCoreApplication::processEvents(); // the activation asked for, if any, is granted

    QCOMPARE(QApplication::activeWindow(), userElsewhere ? nullptr : focused.widget());
    // Once the window is active, by the program or by the user coming back
    // to it, the keys go to it.
    activate(focused);
    QCOMPARE(QApplication::focusWidget(), focused.widget());
}

ZR_TEST_MAIN(FocusTest)
#include "FocusTest.moc"
