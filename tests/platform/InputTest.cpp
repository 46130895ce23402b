/*
 * Checks three input paths of the platform layer by sending Qt events straight at a window's
 * widgets and comparing what the code under test receives. Key events built from a key, modifiers
 * and text go through platform::keyText. Presses and moves go to the widget under the pointer in a
 * window that can be moved by its background, and the test counts backgroundMoveStarted signals.
 * Wheel events go to a control's widget, and WheelProbe records the deltas its mouseWheel override
 * receives. Each test is data-driven: its _data slot fills the rows, and the test slot runs once
 * per row, fetching that row's columns.
 */
#include "TestMain.h"

#include "platform/Control.h"
#include "platform/Widgets.h"
#include "platform/Window.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace {
// Records the whole-number vertical deltas that reach a control.
class WheelProbe : public platform::Control {
public:
    using Control::Control;
    // Appended in arrival order, so a test compares the whole sequence, zero deltas included.
    QList<int> deltas;

protected:
    // Ignores the first three arguments and keeps only dy; returns true for each event.
    bool mouseWheel(int, int, int, int dy) override
    {
        deltas << dy;
        return true;
    }
};

// A control that claims the press only where told to.
class PressProbe : public platform::Control {
public:
    using Control::Control;
    // False by default, so a probe leaves the press alone unless a row says otherwise.
    bool claims = false;

protected:
    // Reads claims at press time, so setting it after construction and before the press decides
    // the row.
    bool mouseDown(int, int) override { return claims; }
};

// The contents of one wheel event, copied field by field into the QWheelEvent that wheel() builds.
struct Scroll {
    QPoint pixels;
    QPoint angle;
    Qt::ScrollPhase phase;
    Qt::KeyboardModifiers modifiers;
};
} // namespace

// Lets QList<Scroll> be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Scroll>)

class InputTest : public QObject {
    Q_OBJECT
private slots:
    void keyText_data();
    void keyText();
    void wheel_data();
    void wheel();
    void backgroundMoveNeedsADrag_data();
    void backgroundMoveNeedsADrag();
};

void InputTest::keyText_data()
{
    // In several rows the expected result is not the event's text. Ctrl+W carries a control
    // character but must give the plain letter, Return and keypad Enter both carry "\r" but give
    // different characters, and keys with empty text such as F1 or Home must still give a
    // character of their own.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "\r" << QString(QChar(13));
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << QString(QChar(3));
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << QString(QChar(27));
    QTest::newRow("Clear") << int(Qt::Key_Clear) << 0 << "" << QString(QChar(0xF739));
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t" << QString(QChar(9));
    QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7" << "7";
    QTest::newRow("point") << int(Qt::Key_Period) << 0 << "." << ".";
    QTest::newRow("Ctrl+W gives the letter") << int(Qt::Key_W) << int(Qt::ControlModifier) << "\x17" << "w";
    QTest::newRow("a bare modifier gives nothing") << int(Qt::Key_Shift) << 0 << "" << "";
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << QString(QChar(0xF704));
    QTest::newRow("F12") << int(Qt::Key_F12) << 0 << "" << QString(QChar(0xF70F));
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << "" << QString(QChar(0xF727));
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << QString(QChar(0xF729));
    QTest::newRow("End") << int(Qt::Key_End) << 0 << "" << QString(QChar(0xF72B));
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << "" << QString(QChar(0xF72C));
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << "" << QString(QChar(0xF72D));
    QTest::newRow("Help") << int(Qt::Key_Help) << 0 << "" << QString(QChar(0xF746));
}

void InputTest::keyText()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The modifiers are stored as an int column and cast back here; the text is passed explicitly,
    // so keyText sees both the key code and the text.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(platform::keyText(event), expected);
}

void InputTest::backgroundMoveNeedsADrag_data()
{
    QTest::addColumn<bool>("onControl");
    QTest::addColumn<bool>("controlClaims");
    QTest::addColumn<QList<int>>("moves"); // pointer moves to the right with the button held
    QTest::addColumn<int>("movesStarted");
    // Taken from the desktop setting so the rows follow it. With a distance of 10, the tremble row
    // moves to 1 and then 9 and stays below it, while the drag row moves to 1, 10 and 30 and still
    // expects a single start for its two moves at or past the distance.
    const int far = QApplication::startDragDistance();
    QTest::newRow("a click without movement") << false << false << QList<int>{} << 0;
    QTest::newRow("a tremble within the drag distance") << false << false << QList<int>{1, far - 1} << 0;
    QTest::newRow("a drag past it, once") << false << false << QList<int>{1, far, far + 20} << 1;
    QTest::newRow("a drag from a control that leaves the press") << true << false << QList<int>{far + 5} << 1;
    QTest::newRow("a drag from a control that claims the press") << true << true << QList<int>{far + 5} << 0;
}

void InputTest::backgroundMoveNeedsADrag()
{
    QFETCH(bool, onControl);
    QFETCH(bool, controlClaims);
    QFETCH(QList<int>, moves);
    QFETCH(int, movesStarted);
    platform::Window window;
    // Without this, no row would start a move.
    window.setMovableByBackground(true);
    auto* control = new PressProbe(window, nullptr, QStringLiteral("probe"));
    // The control covers 50..150 on both axes, so a press at (60, 60) lands on it and one at (10,
    // 10) lands on the background.
    control->setBounds(50, 50, 100, 100);
    control->claims = controlClaims;
    window.dispatchOpen();
    // Waits until the widget is shown, so childAt and the mouse events below work on a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
    int started = 0;
    // Connected after setup, so only signals caused by the press sequence are counted.
    connect(&window, &platform::Window::backgroundMoveStarted, this, [&] { ++started; });

    // To the widget under the pointer, as the desktop delivers it.
    const QPoint press = onControl ? QPoint(60, 60) : QPoint(10, 10);
    // childAt returns null over the background, and then the window's own widget takes the events;
    // coordinates are mapped into whichever widget is the target.
    QWidget* under = window.widget()->childAt(press);
    QWidget* target = under ? under : window.widget();
    // Guards the layout: fails if the control's widget is not under (60, 60) or something else
    // sits under (10, 10).
    QCOMPARE(under != nullptr, onControl);
    const QPoint at = target->mapFrom(window.widget(), press);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    for (int dx : moves)
        QTest::mouseMove(target, at + QPoint(dx, 0));
    // QList::value returns 0 for the out-of-range index of an empty list, so the click row
    // releases at the press point.
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at + QPoint(moves.value(moves.size() - 1), 0));
    QCOMPARE(started, movesStarted);
}

void InputTest::wheel_data()
{
    QTest::addColumn<QList<Scroll>>("scrolls");
    QTest::addColumn<QList<int>>("deltas");
    // notch models a mouse wheel: angle only, no pixels and no phase. pad below models a touchpad,
    // giving pixels and angle the same value and adding a phase.
    const auto notch = [](int angle, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return Scroll{QPoint(), QPoint(0, angle), Qt::NoScrollPhase, mods};
    };
    const auto pad = [](int pixels, Qt::ScrollPhase phase) {
        return Scroll{QPoint(0, pixels), QPoint(0, pixels), phase, Qt::NoModifier};
    };
    // The sign is inverted at one unit per 120: -120 gives 1 and 120 gives -1. Two -60 halves give
    // a single 1, so the first half must produce no delta of its own. -360 gives 3, touchpad
    // pixels pass as whole units (-15 gives 15), and the end phase with 0 still arrives as 0.
    QTest::newRow("a notch toward the user turns to larger values") << QList<Scroll>{notch(-120)} << QList<int>{1};
    QTest::newRow("a notch away turns back") << QList<Scroll>{notch(120)} << QList<int>{-1};
    QTest::newRow("high-resolution halves make one notch")
        << QList<Scroll>{notch(-60), notch(-60)} << QList<int>{1};
    QTest::newRow("a fast spin gives small deltas")
        << QList<Scroll>{notch(-360)} << QList<int>{3};
    QTest::newRow("touchpad pixels, zero at the end")
        << QList<Scroll>{pad(-15, Qt::ScrollUpdate), pad(0, Qt::ScrollEnd)} << QList<int>{15, 0};
    QTest::newRow("Shift turned into a horizontal scroll still counts")
        << QList<Scroll>{Scroll{QPoint(), QPoint(-120, 0), Qt::NoScrollPhase, Qt::ShiftModifier}} << QList<int>{1};
    QTest::newRow("Shift with a vertical wheel stays vertical")
        << QList<Scroll>{notch(-120, Qt::ShiftModifier)} << QList<int>{1};
}

void InputTest::wheel()
{
    QFETCH(QList<Scroll>, scrolls);
    QFETCH(QList<int>, deltas);
    platform::Window window;
    // The name given here is the one findChild looks up below, so the control's widget must carry
    // it.
    auto* probe = new WheelProbe(window, nullptr, QStringLiteral("Probe"));
    probe->setBounds(0, 0, 40, 80);
    QWidget* widget = window.widget()->findChild<QWidget*>(QStringLiteral("Probe"));
    QVERIFY(widget);
    for (const Scroll& s : scrolls) {
        // Positioned at (10, 10), inside the probe's 40 x 80 bounds; the last argument, false,
        // means the delta is not inverted.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), s.pixels, s.angle, Qt::NoButton, s.modifiers,
                          s.phase, false);
        QApplication::sendEvent(widget, &event);
    }
    QCOMPARE(probe->deltas, deltas);
}

ZR_TEST_MAIN(InputTest)
#include "InputTest.moc"
