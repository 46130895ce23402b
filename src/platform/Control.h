#pragma once

#include "Picture.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVector>

class QWidget;

namespace platform {

class Window;
class ControlWidget;

enum Anchor { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };

// A drawn control in the framework's sense: placed on a window or inside
// another control, it paints itself and receives the mouse through virtual
// events. A mouse-down handler claims the press by returning true; the drag
// and the release of that press then come to the control.
class Control : public QObject {
    Q_OBJECT
public:
    Control(Window& window, Control* parent, const QString& name);
    ~Control() override;

    Window& window() const { return window_; }
    Control* parentControl() const { return parent_; }

    // Position relative to the parent (the window or the holding control), in points.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setBounds(int left, int top, int width, int height);
    void setAnchors(int anchors) { anchors_ = anchors; }
    // The top-left corner in the window's coordinates, through every holding control.
    QPoint positionInWindow() const;
    // The top-left corner on the screen, wherever the window's frame puts it.
    QPoint screenPosition() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void setCanTakeFocus(bool can);
    QString toolTip() const;
    void setToolTip(const QString& text);
    void setFocus();
    bool hasFocus() const;

    // Marks the control for painting; the paint runs later.
    void invalidate();
    // Marks only that rectangle of the control, in its own points.
    void invalidate(int x, int y, int width, int height);
    // Paints the control at once.
    void refresh();

    const PicturePtr& backdrop() const { return backdrop_; }
    void setBackdrop(PicturePtr picture) { backdrop_ = std::move(picture); }

    // The window's events that every control receives; called by the window.
    void dispatchOpen();
    void dispatchActivate();
    void dispatchDeactivate();
    void parentResized(int dw, int dh);

    // The mouse, as the widget delivers it; tests send input the same way.
    bool dispatchMouseDown(int x, int y);
    void dispatchMouseDrag(int x, int y);
    void dispatchMouseUp(int x, int y);
    void dispatchMouseMove(int x, int y);
    void dispatchMouseEnter();
    void dispatchMouseExit();
    // Sends the enter or exit that the pointer's place now calls for, if any.
    void followPointer();
    bool dispatchMouseWheel(int x, int y, int dx, int dy);
    void dispatchPaint(Graphics& g);

protected:
    virtual void opened() {}
    virtual void activated() {}
    virtual void deactivated() {}
    virtual void paint(Graphics&) {}
    virtual bool mouseDown(int /*x*/, int /*y*/) { return false; }
    virtual void mouseDrag(int /*x*/, int /*y*/) {}
    virtual void mouseUp(int /*x*/, int /*y*/) {}
    virtual void mouseMove(int /*x*/, int /*y*/) {}
    virtual void mouseEnter() {}
    virtual void mouseExit() {}
    // Whole-number deltas, positive vertical toward larger values.
    virtual bool mouseWheel(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/) { return false; }

    // Strictly inside: the border counts as outside.
    bool isInside(int x, int y) const { return x > 0 && x < width() && y > 0 && y < height(); }

private:
    friend class ControlWidget;
    friend class Window;

    QWidget* widget() const;

    Window& window_;
    Control* parent_;
    ControlWidget* widget_;
    QPointer<QObject> widgetAlive_; // the window's widget may take ours with it
    QVector<Control*> children_;
    PicturePtr backdrop_;
    int anchors_ = AnchorLeft | AnchorTop;
    bool enabled_ = true;
    bool visible_ = true;
    bool pointerInside_ = false;
};

} // namespace platform
