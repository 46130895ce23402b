/*
 * Connects Qt widgets to the program's Control and Window objects. fillQMenu builds a QMenu from a
 * MenuItem tree and returns which item each action stands for; keyText turns a key event into the
 * key string the windows dispatch. ControlWidget forwards painting, mouse and wheel input to its
 * Control and ignores what the control does not claim, so Qt passes it to the window; WindowWidget
 * handles activation, keys, closing and moving the window by its background. Each input handler
 * publishes the event's modifiers through EventModifiers while it dispatches.
 */
#include "Widgets.h"

#include "Control.h"
#include "Menu.h"
#include "PainterGraphics.h"
#include "System.h"
#include "Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

namespace platform {

QKeySequence menuShortcut(const QString& shortcut)
{
    QString text = shortcut;
    // "Cmd+S" and "cmd+s" become "Ctrl+S"; text without "Cmd+" is left as it is.
    text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(text);
}

QHash<QAction*, MenuItem*> fillQMenu(QMenu& qmenu, const MenuItem& menu)
{
    // Maps each action to its item; separators and submenus get no entry, and the pointers are not
    // owned.
    QHash<QAction*, MenuItem*> items;
    for (int i = 0; i < menu.count(); ++i) {
        MenuItem* item = menu.item(i);
        if (item->isSeparator()) {
            qmenu.addSeparator();
        } else if (item->isMenu()) {
            QMenu* sub = qmenu.addMenu(item->text());
            sub->setEnabled(item->enabled());
            // A submenu's actions go into the same map, at any depth.
            items.insert(fillQMenu(*sub, *item));
        } else {
            QAction* action = qmenu.addAction(item->text());
            action->setEnabled(item->enabled());
            // Only a checked item gets a check box; an unchecked one shows none.
            action->setCheckable(item->checked());
            action->setChecked(item->checked());
            action->setShortcut(menuShortcut(item->shortcut()));
            // The shortcut is shown in the menu but acts only while the menu widget itself has the
            // focus.
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
            items.insert(action, item);
        }
    }
    return items;
}

QString keyText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Tab: return QString(QChar(9));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Clear: return QString(QChar(0xF739));
    case Qt::Key_Up: return QString(QChar(0xF700));
    case Qt::Key_Down: return QString(QChar(0xF701));
    case Qt::Key_Left: return QString(QChar(0xF702));
    case Qt::Key_Right: return QString(QChar(0xF703));
    case Qt::Key_Insert: return QString(QChar(0xF727));
    case Qt::Key_Home: return QString(QChar(0xF729));
    case Qt::Key_End: return QString(QChar(0xF72B));
    case Qt::Key_PageUp: return QString(QChar(0xF72C));
    case Qt::Key_PageDown: return QString(QChar(0xF72D));
    case Qt::Key_Help: return QString(QChar(0xF746));
    default: break;
    }
    // F1 to F35 take consecutive codes: F5 gives 0xF704 + 4, 0xF708.
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35)
        return QString(QChar(0xF704 + (event.key() - Qt::Key_F1)));
    // With Ctrl held Qt gives a control character; the framework gives the letter.
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z
        && event.modifiers().testFlag(Qt::ControlModifier))
        return QString(QChar(u'a' + (event.key() - Qt::Key_A)));
    const QString text = event.text();
    // Other control characters give empty, which the window passes to Qt's own handler.
    if (!text.isEmpty() && text.at(0).isPrint())
        return text;
    return QString();
}

ControlWidget::ControlWidget(Control& control, QWidget* parent) : QWidget(parent), control_(control)
{
    // Tracking delivers moves with no button held; no focus keeps keys with the window; Qt fills
    // no background before the control paints.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ControlWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    PainterGraphics g(painter, width(), height(), devicePixelRatioF());
    g.setRepaintedRegion(event->region());
    control_.dispatchPaint(g);
}

void ControlWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // The right button always opens the window's context menu, at the point in window
        // coordinates, and never reaches the control.
        control_.window().showContextMenu(mapTo(window(), p).x(), mapTo(window(), p).y());
        return;
    }
    EventModifiers modifiers(event->modifiers());
    // Only a left press can be claimed; any other press, or one the control declines, is ignored
    // and goes on to the window.
    pressClaimed_ = event->button() == Qt::LeftButton && control_.dispatchMouseDown(p.x(), p.y());
    if (!pressClaimed_)
        event->ignore();
}

void ControlWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    EventModifiers modifiers(event->modifiers());
    // Moves with the left button down are drags only after a claimed press.
    if (pressClaimed_ && event->buttons().testFlag(Qt::LeftButton)) {
        control_.dispatchMouseDrag(p.x(), p.y());
        return;
    }
    control_.dispatchMouseMove(p.x(), p.y());
    // A press no control claimed went on to the window: so does its drag.
    if (event->buttons().testFlag(Qt::LeftButton))
        event->ignore();
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the release that ends a claimed left press reaches the control.
    if (!pressClaimed_ || event->button() != Qt::LeftButton)
        return;
    pressClaimed_ = false;
    const QPoint p = event->position().toPoint();
    EventModifiers modifiers(event->modifiers());
    control_.dispatchMouseUp(p.x(), p.y());
}

void ControlWidget::enterEvent(QEnterEvent*)
{
    control_.dispatchMouseEnter();
}

void ControlWidget::leaveEvent(QEvent*)
{
    control_.dispatchMouseExit();
}

void ControlWidget::wheelEvent(QWheelEvent* event)
{
    EventModifiers modifiers(event->modifiers());
    // A touchpad gives pixel deltas, zero ones included at the ends of a
    // gesture; a wheel gives 120 a notch, or fractions of it on
    // high-resolution wheels, which add up to whole notches. Qt swaps the
    // axes for Alt, not for Shift, but some servers turn Shift+wheel into a
    // horizontal scroll: a purely horizontal delta then counts as vertical.
    const bool touchpad = !event->pixelDelta().isNull() || event->phase() != Qt::NoScrollPhase;
    QPoint delta = touchpad ? event->pixelDelta() : event->angleDelta();
    if (delta.y() == 0 && delta.x() != 0 && event->modifiers().testFlag(Qt::ShiftModifier))
        delta = QPoint(0, delta.x());
    int dy = 0;
    if (touchpad) {
        // Up, a positive delta, becomes a negative dy.
        dy = -delta.y();
    } else {
        // Fractions add up: 40, 40, 40 leave remainders 40 and 80, then 120 gives dy -1 and
        // remainder 0; -120 gives dy 1. Division truncates toward zero, so -50 stays pending.
        wheelRemainder_ += delta.y();
        dy = -(wheelRemainder_ / 120);
        wheelRemainder_ %= 120;
        if (dy == 0)
            return; // wait for a whole notch
    }
    const QPoint p = event->position().toPoint();
    // The horizontal delta is always passed as 0.
    if (!control_.dispatchMouseWheel(p.x(), p.y(), 0, dy))
        event->ignore();
}

void ControlWidget::keyPressEvent(QKeyEvent* event)
{
    // Controls handle no keys: the window's key handler gets them.
    event->ignore();
}

WindowWidget::WindowWidget(Window& window) : window_(window)
{
    // Strong focus lets the window take key events by click or Tab.
    setFocusPolicy(Qt::StrongFocus);
}

bool WindowWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        window_.handleActivate();
        break;
    case QEvent::WindowDeactivate:
        window_.handleDeactivate();
        break;
    case QEvent::KeyPress: {
        // Tab must reach the window's key handler, not move the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab are handled before QWidget::event, which would move the focus with them.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (window_.hasBackground_) {
        // Source mode writes the colour with its alpha in place of what is there, so a see-through
        // background stays see-through.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), window_.background_.toQColor());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    PainterGraphics g(painter, width(), height(), devicePixelRatioF());
    g.setRepaintedRegion(event->region());
    window_.dispatchPaint(g);
    // Told after the whole frame, controls included, has been painted.
    window_.framePainted();
}

void WindowWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        window_.showContextMenu(p.x(), p.y());
        return;
    }
    EventModifiers modifiers(event->modifiers());
    // A move starts only from a left press that no control claimed in a window movable by its
    // background.
    movePressAt_.reset();
    if (window_.dispatchMouseDown(p.x(), p.y()))
        return;
    if (event->button() == Qt::LeftButton && window_.isMovableByBackground())
        movePressAt_ = event->globalPosition();
}

// The window manager's move starts only from a drag: started on the press, a
// quick click leaves some window managers moving the window until Escape.
void WindowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!movePressAt_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    // The drag must go the platform's drag distance, measured as a Manhattan length, before the
    // move begins.
    if ((event->globalPosition() - *movePressAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    movePressAt_.reset();
    // Without a native window no move starts, but the signal is still sent.
    if (windowHandle())
        windowHandle()->startSystemMove();
    emit window_.backgroundMoveStarted();
}

void WindowWidget::mouseReleaseEvent(QMouseEvent*)
{
    movePressAt_.reset();
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    EventModifiers modifiers(event->modifiers());
    const QString key = keyText(*event);
    // An empty key or one the window declines goes to Qt's handler.
    if (key.isEmpty() || !window_.dispatchKeyDown(key))
        QWidget::keyPressEvent(event);
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The close is always accepted once the window has handled it.
    window_.handleClose();
    event->accept();
}

void WindowWidget::enterEvent(QEnterEvent*)
{
    window_.mouseEnter();
}

void WindowWidget::leaveEvent(QEvent*)
{
    window_.mouseExit();
}

} // namespace platform
