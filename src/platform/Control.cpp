/*
 * Wraps each framework control around a ControlWidget: geometry, focus, tool tip and painting are
 * read from and written to that widget, while the window and the widget call the dispatch methods,
 * which pass events on to the virtual handlers. A control registers with its window and its parent
 * when it is built, and leaves both when it is destroyed, after deleting its children. Resizing a
 * control moves or stretches its children by their anchors, and each child's setBounds passes its
 * own change on to its children in turn.
 */
#include "Control.h"

#include "PainterGraphics.h"
#include "Widgets.h"
#include "Window.h"

#include <QCursor>

namespace platform {

// The QObject parent is the holding control, or else the window, and the widget's parent follows
// the same choice, so both trees mirror the controls.
Control::Control(Window& window, Control* parent, const QString& name)
    : QObject(parent ? static_cast<QObject*>(parent) : static_cast<QObject*>(&window)),
      window_(window), parent_(parent),
      widget_(new ControlWidget(*this, parent ? parent->widget() : window.widget()))
{
    // The destructor deletes the widget only while this guard still points at it.
    widgetAlive_ = widget_;
    setObjectName(name);
    widget_->setObjectName(name);
    if (parent_)
        parent_->children_.append(this);
    window_.addControl(this);
}

Control::~Control()
{
    // Children go first, while the list they remove themselves from exists.
    const QVector<Control*> children = children_;
    // A copy is iterated, because each child's destructor removes the child from children_ while
    // the loop runs.
    qDeleteAll(children);
    window_.removeControl(this);
    if (parent_)
        parent_->children_.removeOne(this);
    if (widgetAlive_)
        delete widget_;
}

QWidget* Control::widget() const
{
    return widget_;
}

int Control::left() const { return widget_->x(); }
int Control::top() const { return widget_->y(); }
int Control::width() const { return widget_->width(); }
int Control::height() const { return widget_->height(); }

QPoint Control::positionInWindow() const
{
    QPoint position(left(), top());
    // Adds every holder's offset: a control at (5, 5) inside a holder at (10, 20) is at (15, 25)
    // in the window.
    for (const Control* holder = parent_; holder; holder = holder->parent_)
        position += QPoint(holder->left(), holder->top());
    return position;
}

QPoint Control::screenPosition() const
{
    return widget_->mapToGlobal(QPoint(0, 0));
}

QString Control::toolTip() const
{
    return widget_->toolTip();
}

void Control::setToolTip(const QString& text)
{
    widget_->setToolTip(text);
}

void Control::setLeft(int left)
{
    widget_->move(left, widget_->y());
}

void Control::setTop(int top)
{
    widget_->move(widget_->x(), top);
}

void Control::setWidth(int width)
{
    setBounds(left(), top(), width, height());
}

void Control::setHeight(int height)
{
    setBounds(left(), top(), width(), height);
}

void Control::setBounds(int left, int top, int width, int height)
{
    // Both deltas use the clamped sizes: going from width 100 to a requested width of -10 gives a
    // dw of -100.
    const int dw = std::max(0, width) - widget_->width();
    const int dh = std::max(0, height) - widget_->height();
    widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    // A move alone leaves the children as they are; only a change in size reaches them.
    if (dw || dh) {
        for (Control* child : children_)
            child->parentResized(dw, dh);
    }
}

void Control::parentResized(int dw, int dh)
{
    int l = left(), t = top(), w = width(), h = height();
    // A control anchored right and left stretches by dw, and one anchored right only moves by dw;
    // with the default left and top anchors, nothing changes.
    if (anchors_ & AnchorRight) {
        if (anchors_ & AnchorLeft)
            w += dw;
        else
            l += dw;
    }
    if (anchors_ & AnchorBottom) {
        if (anchors_ & AnchorTop)
            h += dh;
        else
            t += dh;
    }
    setBounds(l, t, w, h);
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
    // Repaints, so that the control's look can follow its enabled state.
    invalidate();
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    widget_->setVisible(visible);
}

void Control::setCanTakeFocus(bool can)
{
    widget_->setFocusPolicy(can ? Qt::ClickFocus : Qt::NoFocus);
}

void Control::setFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    // The focus within its window, whether or not the window is active.
    return widget_->window()->focusWidget() == widget_;
}

void Control::invalidate()
{
    widget_->update();
}

void Control::invalidate(int x, int y, int width, int height)
{
    widget_->update(x, y, width, height);
}

void Control::refresh()
{
    widget_->repaint();
}

void Control::dispatchOpen()
{
    opened();
}

void Control::dispatchActivate()
{
    activated();
}

void Control::dispatchDeactivate()
{
    deactivated();
}

bool Control::dispatchMouseDown(int x, int y)
{
    // A disabled control never claims a press, so the drag and release of that press never come to
    // it.
    return enabled_ && mouseDown(x, y);
}

void Control::dispatchMouseDrag(int x, int y)
{
    mouseDrag(x, y);
}

void Control::dispatchMouseUp(int x, int y)
{
    mouseUp(x, y);
}

void Control::dispatchMouseMove(int x, int y)
{
    mouseMove(x, y);
}

void Control::dispatchMouseEnter()
{
    pointerInside_ = true;
    mouseEnter();
}

void Control::dispatchMouseExit()
{
    pointerInside_ = false;
    mouseExit();
}

void Control::followPointer()
{
    // A hidden control counts as outside; the cursor's screen position is mapped into the widget
    // to decide whether the pointer is inside.
    const bool inside = widget_->isVisible() && widget_->rect().contains(widget_->mapFromGlobal(QCursor::pos()));
    if (inside && !pointerInside_)
        dispatchMouseEnter();
    else if (!inside && pointerInside_)
        dispatchMouseExit();
}

bool Control::dispatchMouseWheel(int x, int y, int dx, int dy)
{
    // Like a press, the wheel is offered only to an enabled control, and a false result leaves the
    // wheel unclaimed.
    return enabled_ && mouseWheel(x, y, dx, dy);
}

void Control::dispatchPaint(Graphics& g)
{
    paint(g);
}

} // namespace platform
