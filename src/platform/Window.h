#pragma once

#include "Color.h"
#include "Graphics.h"

#include <QHash>
#include <QSize>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <qwindowdefs.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// Qt's largest widget size, without its widgets header.
constexpr int kMaxWindowSize = (1 << 24) - 1;

class Control;
class MenuBar;
class MenuItem;
class WindowWidget;

// A window in the framework's sense: design settings, controls made in the
// constructor, then the open event; virtual events for the rest of its life.
class Window : public QObject {
    Q_OBJECT
public:
    Window();
    ~Window() override;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    // Places the content's top-left corner at (left, top). Where the window
    // manager's frame would then reach above the area, the window goes down
    // just enough for the frame's top to lie on the area's top, as soon as
    // the frame is known: a title bar above the screen cannot be reached.
    void placeKeepingTitleBarIn(int left, int top, const QRect& area);
    void setMinimumSize(int width, int height);
    void setMaximumSize(int width, int height);

    QString title() const;
    void setTitle(const QString& title);
    void setBackgroundColor(Color color);
    void setHasBackgroundColor(bool has);

    // Design settings that only take effect before the window is first shown.
    void setFrameless(bool frameless);
    void setResizable(bool resizable);
    void setMinimizeButton(bool has);

    // The native calls: see-through background, floating level and dragging
    // by the background, made without re-creating the window.
    void setOpaque(bool opaque);
    void setFloating(bool floating);
    bool isFloating() const { return floating_; }
    void setMovableByBackground(bool movable);
    bool isMovableByBackground() const { return movableByBackground_; }

    // The colour the window system shows in the window from its showing until
    // its first paint arrives, where it would otherwise show black.
    void setFirstFill(Color color)
    {
        firstFill_ = color;
        filledNativeWindow_ = 0;
    }
    std::optional<Color> firstFill() const { return firstFill_; }

    // Shows the window in front of the others, restored when it was
    // minimised, and on the user's desktop when it was on another.
    void show();
    // Shows the window and asks for the activation.
    void activate();
    // While one lives, windows are activated as a launch's doing, at the
    // time its X11 startup id carries: a desktop that prevents focus
    // stealing grants the activation the user asked for then.
    class LaunchActivation {
    public:
        explicit LaunchActivation(const QString& startupId);
        ~LaunchActivation();
        LaunchActivation(const LaunchActivation&) = delete;
        LaunchActivation& operator=(const LaunchActivation&) = delete;
    };
    // While a window that keeps the activation is shown, the program's other
    // windows do not take it from it: it goes back to the keeper, and
    // neither window sees the exchange. Another program still takes it.
    // Shown while a modal window is open, the keeper stands above it.
    void setKeepsActivation(bool keeps);
    // Activates the window and asks the desktop for the user's attention.
    void bringToFront();
    void close();
    // Shows the window modal to the whole application and returns once it
    // has closed; the events of every window go on meanwhile.
    void showModal();
    bool isVisible() const;
    bool isMinimized() const;
    bool isClosed() const { return closing_; }
    // Gives the window the keyboard focus; it becomes the active window only
    // while one of the program's windows is: never taken from another program.
    void setFocus();
    void invalidate();
    void refresh();
    // Runs step once the window's next frame has gone to the display, in the
    // order asked: what a frame does not show need not delay it.
    void afterNextFrame(std::function<void()> step);

    void setMenuBar(MenuBar* menuBar);
    MenuBar* menuBar() const { return menuBar_; }
    // Binds the handler of every menu item of that name; it gets the item's index.
    void addMenuHandler(const QString& itemName, std::function<bool(int index)> handler);
    // Runs the enabling hooks, then the item's handler when the item is
    // enabled: this window's own, else that of another window with the same
    // menu bar, since a shared menu bar acts the same from every window.
    // A window that a modal window blocks answers no item, as it takes no
    // click: only the modal window's own items and Quit act meanwhile.
    void chooseMenuItem(MenuItem& item);
    // As before a menu shows or a shortcut fires: enables each item of this
    // window's menu bar exactly when a window may answer it (Quit and the
    // menus keep their states), then runs the enabling hook of every window
    // that shows the bar and that no modal window blocks.
    void prepareMenus();
    void showContextMenu(int x, int y);

    const QVector<Control*>& controls() const { return controls_; }

    // The windows that are open, in the order they were made.
    static const QList<Window*>& openWindows();

    // Runs the window's events; the widget and tests deliver them this way.
    void dispatchOpen();
    // The open event without the showing: the window is made on the display
    // but not shown, so that showing it later only has it mapped.
    void dispatchOpenUnshown();
    void dispatchPaint(Graphics& g);
    bool dispatchKeyDown(const QString& key);
    bool dispatchMouseDown(int x, int y);
    void dispatchActivate();
    void dispatchDeactivate();

    QWidget* widget() const;

    // After a pop-up menu, whose grab hides the pointer's moves: every
    // control's pointer-inside state follows where the pointer is now.
    static void followPointerAfterPopUp();

signals:
    void closed();
    // A drag on the background has handed the window to the window manager.
    void backgroundMoveStarted();

protected:
    virtual void opened() {}
    // The close event, after which the window goes.
    virtual void closing() {}
    virtual void activated() {}
    virtual void deactivated() {}
    virtual void paint(Graphics&) {}
    virtual bool keyDown(const QString& /*key*/) { return false; }
    virtual bool mouseDown(int /*x*/, int /*y*/) { return false; }
    virtual void mouseEnter() {}
    virtual void mouseExit() {}
    virtual void enableMenuItems() {}

private:
    friend class Control;
    friend class WindowWidget;

    void addControl(Control* control);
    void removeControl(Control* control);
    void handleClose();
    void runOpenEvent();
    void resizeTo(int width, int height);
    void keepTitleBarIn(const QRect& area);
    void handleResize(int dw, int dh);
    void installShortcuts();
    bool isBlockedByModalWindow() const;
    bool answersMenusHere(const Window& window) const;
    void enableAnsweredItems(MenuItem& menu) const;
    std::function<bool(int)> menuHandler(const QString& itemName) const;
    void installGlobalMenuBar();
    void setWindowFlags(Qt::WindowFlags flags);
    void handleActivate();
    void activateAsLaunch();
    void standAboveModalWindow();
    void handleDeactivate();
    void framePainted();
    void applyFirstFill();

    std::unique_ptr<WindowWidget> widget_;
    QString title_;
    QVector<Control*> controls_;
    MenuBar* menuBar_ = nullptr;
    QHash<QString, std::function<bool(int)>> menuHandlers_;
    std::vector<std::function<void()>> afterNextFrame_;
    Color background_{255, 255, 255, 0};
    bool hasBackground_ = true;
    std::optional<Color> firstFill_;
    WId filledNativeWindow_ = 0; // the native window the first fill was set on
    bool floating_ = false;
    bool movableByBackground_ = false;
    bool closing_ = false;
    bool resizable_ = true;
    bool keepsActivation_ = false;
    bool activationHandedBack_ = false; // the latest activation went to the keeper
    QSize minimumSize_{0, 0};
    QSize maximumSize_{kMaxWindowSize, kMaxWindowSize};
};

// One instance per window class: instance() makes and opens one when none
// exists; existing() never does, so a callback cannot re-create a closed window.
// alive() is the instance until it is gone, also while its close event runs.
// prepared() makes one opened but not shown, to be shown later by instance().
template <class T>
class SingleInstance {
public:
    static T& instance() { return made(&Window::dispatchOpen); }
    static T& prepared() { return made(&Window::dispatchOpenUnshown); }
    static T* existing() { return current_ && !current_->isClosed() ? current_.data() : nullptr; }
    static T* alive() { return current_.data(); }

private:
    static T& made(void (Window::*open)())
    {
        if (!existing()) {
            current_ = new T();
            (current_.data()->*open)();
        }
        return *current_;
    }

    static inline QPointer<T> current_;
};

} // namespace platform
