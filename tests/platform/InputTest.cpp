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
    QList<int> deltas;

protected:
    bool mouseWheel(int, int, int, int dy) override
    {
        deltas << dy;
        return true;
    }
};

struct Scroll {
    QPoint pixels;
    QPoint angle;
    Qt::ScrollPhase phase;
    Qt::KeyboardModifiers modifiers;
};
} // namespace

Q_DECLARE_METATYPE(QList<Scroll>)

class InputTest : public QObject {
    Q_OBJECT
private slots:
    void keyText_data();
    void keyText();
    void wheel_data();
    void wheel();
};

void InputTest::keyText_data()
{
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
}

void InputTest::keyText()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(platform::keyText(event), expected);
}

void InputTest::wheel_data()
{
    QTest::addColumn<QList<Scroll>>("scrolls");
    QTest::addColumn<QList<int>>("deltas");
    const auto notch = [](int angle, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return Scroll{QPoint(), QPoint(0, angle), Qt::NoScrollPhase, mods};
    };
    const auto pad = [](int pixels, Qt::ScrollPhase phase) {
        return Scroll{QPoint(0, pixels), QPoint(0, pixels), phase, Qt::NoModifier};
    };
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
    auto* probe = new WheelProbe(window, nullptr, QStringLiteral("Probe"));
    probe->setBounds(0, 0, 40, 80);
    QWidget* widget = window.widget()->findChild<QWidget*>(QStringLiteral("Probe"));
    QVERIFY(widget);
    for (const Scroll& s : scrolls) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), s.pixels, s.angle, Qt::NoButton, s.modifiers,
                          s.phase, false);
        QApplication::sendEvent(widget, &event);
    }
    QCOMPARE(probe->deltas, deltas);
}

ZR_TEST_MAIN(InputTest)
#include "InputTest.moc"
