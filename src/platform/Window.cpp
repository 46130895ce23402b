#include "Window.h"

#include "Application.h"
#include "Control.h"
#include "FreeMemory.h"
#include "Menu.h"
#include "TextImages.h"
#include "Widgets.h"
#include "X11.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWindow>

#include <utility>

namespace platform {
namespace {
QList<Window*>& registry()
{
    static QList<Window*> windows;
    return windows;
}

Window* windowOf(QWidget* widget)
{
    for (Window* window : std::as_const(registry())) {
        if (window->widget() == widget)
            return window;
    }
    return nullptr;
}

// The startup id of the launch being taken, while a LaunchActivation lives.
QString& launchStartupId()
{
    static QString startupId;
    return startupId;
}
} // namespace

const QList<Window*>& Window::openWindows()
{
    return registry();
}

Window::Window() : widget_(std::make_unique<WindowWidget>(*this))
{
    widget_->resize(300, 200);
    registry().append(this);
}

Window::~Window()
{
    registry().removeOne(this);
    // Controls go before the widget that holds theirs.
    QVector<Control*> topLevel;
    for (Control* control : std::as_const(controls_)) {
        if (!control->parentControl())
            topLevel.append(control);
    }
    qDeleteAll(topLevel);
    widget_.reset();
    // What the window held (its backing store, the kept images of its text)
    // has just been freed: the time-up band's, at every time-up, goes back
    // to the system rather than stay in the heap.
    returnFreeMemory();
}

QWidget* Window::widget() const
{
    return widget_.get();
}

// The content's position on the screen, never the frame's: the window
// manager's frame appears after the first show, and a position saved,
// checked against the screens and given back must mean one thing.
int Window::left() const { return widget_->geometry().x(); }
int Window::top() const { return widget_->geometry().y(); }
int Window::width() const { return widget_->width(); }
int Window::height() const { return widget_->height(); }

void Window::setLeft(int left)
{
    widget_->setGeometry(QRect(QPoint(left, top()), widget_->size()));
}

void Window::setTop(int top)
{
    widget_->setGeometry(QRect(QPoint(left(), top), widget_->size()));
}

namespace {
// Runs a step once, when the window is first exposed: the window manager
// frames a window before it maps it, so its frame is known by then, which
// is not so at its first paint.
class AtFirstExposure : public QObject {
public:
    AtFirstExposure(QWindow* window, std::function<void()> step) : QObject(window), step_(std::move(step))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            step_();
        }
        return false;
    }

private:
    std::function<void()> step_;
};
} // namespace

void Window::placeKeepingTitleBarIn(int left, int top, const QRect& area)
{
    widget_->setGeometry(QRect(QPoint(left, top), widget_->size()));
    widget_->winId();
    new AtFirstExposure(widget_->windowHandle(), [this, area] { keepTitleBarIn(area); });
}

void Window::keepTitleBarIn(const QRect& area)
{
    const QWindow* handle = widget_->windowHandle();
    if (!handle)
        return;
    const int frameTop = top() - handle->frameMargins().top();
    if (frameTop < area.top())
        setTop(top() + area.top() - frameTop);
}

void Window::setWidth(int width)
{
    resizeTo(width, widget_->height());
}

void Window::setHeight(int height)
{
    resizeTo(widget_->width(), height);
}

void Window::resizeTo(int width, int height)
{
    const QSize old = widget_->size();
    const QSize wanted(std::clamp(width, minimumSize_.width(), maximumSize_.width()),
                       std::clamp(height, minimumSize_.height(), maximumSize_.height()));
    // A window the user may not resize is held at its size; code still moves it.
    if (resizable_)
        widget_->resize(wanted);
    else
        widget_->setFixedSize(wanted);
    // Only code resizes our windows, so the anchors follow here, shown or not.
    handleResize(widget_->width() - old.width(), widget_->height() - old.height());
}

void Window::setMinimumSize(int width, int height)
{
    minimumSize_ = QSize(width, height);
    if (resizable_)
        widget_->setMinimumSize(minimumSize_);
}

void Window::setMaximumSize(int width, int height)
{
    maximumSize_ = QSize(width, height);
    if (resizable_)
        widget_->setMaximumSize(maximumSize_);
}

QString Window::title() const
{
    return title_;
}

// A window's title is its own, without the program's name after it; a
// window without one shows the program's name rather than nothing or the
// executable's name.
void Window::setTitle(const QString& title)
{
    title_ = title;
    const Application* application = Application::instance();
    widget_->setWindowTitle(title.isEmpty() && application ? application->displayName() : title);
}

void Window::setBackgroundColor(Color color)
{
    background_ = color;
    widget_->update();
}

void Window::setHasBackgroundColor(bool has)
{
    hasBackground_ = has;
    widget_->update();
}

void Window::setFrameless(bool frameless)
{
    setWindowFlags(widget_->windowFlags().setFlag(Qt::FramelessWindowHint, frameless));
}

// Qt keeps a window's place across new flags as the frame's: the content
// keeps its own here, as the position given means the content's.
void Window::setWindowFlags(Qt::WindowFlags flags)
{
    const QRect place = widget_->geometry();
    const bool placed = widget_->testAttribute(Qt::WA_Moved); // else the window manager places it
    widget_->setWindowFlags(flags);
    if (placed)
        widget_->setGeometry(place);
}

void Window::setResizable(bool resizable)
{
    resizable_ = resizable;
    resizeTo(width(), height());
}

void Window::setMinimizeButton(bool has)
{
    // Spelled out, or the window manager adds a maximise button of its own.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (has)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags | (widget_->windowFlags() & Qt::WindowStaysOnTopHint));
}

void Window::setOpaque(bool opaque)
{
    // Translucency has to be chosen before the native window exists.
    if (!widget_->windowHandle())
        widget_->setAttribute(Qt::WA_TranslucentBackground, !opaque);
}

void Window::setFloating(bool floating)
{
    floating_ = floating;
    if (QWindow* handle = widget_->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, floating);
    else
        setWindowFlags(widget_->windowFlags().setFlag(Qt::WindowStaysOnTopHint, floating));
}

void Window::setMovableByBackground(bool movable)
{
    movableByBackground_ = movable;
}

void Window::show()
{
    // Restored there as from a minimised state: the window manager may
    // refuse to bring forward a window from a desktop the user has left.
    xcb_connection_t* c = x11::connection();
    if (c && widget_->isVisible())
        x11::moveToCurrentDesktop(c, xcb_window_t(widget_->winId()));
    if (keepsActivation_)
        standAboveModalWindow();
    if (widget_->isMinimized())
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    if (!widget_->isVisible())
        applyFirstFill();
    widget_->show();
    widget_->raise();
}

// Once per native window: a window made ahead of its showing is shown
// without a round trip to the display.
void Window::applyFirstFill()
{
    xcb_connection_t* c = x11::connection();
    if (!firstFill_ || !c)
        return;
    const WId native = widget_->winId();
    if (native == filledNativeWindow_)
        return;
    x11::setBackground(c, xcb_window_t(native), firstFill_->toQColor());
    filledNativeWindow_ = native;
}

void Window::activate()
{
    show();
    widget_->activateWindow();
    activateAsLaunch();
}

Window::LaunchActivation::LaunchActivation(const QString& startupId)
{
    launchStartupId() = startupId;
}

Window::LaunchActivation::~LaunchActivation()
{
    launchStartupId().clear();
}

// Qt asks with the time of the latest event the program has seen, which may
// be older than the user's latest action in another program: a desktop that
// prevents focus stealing would then refuse. The startup id carries the
// time of the user's asking for this program.
void Window::activateAsLaunch()
{
    xcb_connection_t* c = x11::connection();
    const xcb_timestamp_t time = x11::startupTime(launchStartupId());
    if (c && time != XCB_CURRENT_TIME)
        x11::requestActivation(c, xcb_window_t(widget_->winId()), time);
}

void Window::bringToFront()
{
    activate();
    QApplication::alert(widget_.get());
}

void Window::setKeepsActivation(bool keeps)
{
    keepsActivation_ = keeps;
}

// A window that keeps the activation must stay usable when it comes while a
// modal window is open, as a time-up over the About window: Qt would block
// it, so it is made modal itself, above the other in the modal stack. The
// modal window is usable again once the keeper has closed.
void Window::standAboveModalWindow()
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == widget_.get() || widget_->windowModality() == Qt::ApplicationModal)
        return;
    widget_->hide(); // modality only takes hold when the window is shown anew
    widget_->setWindowModality(Qt::ApplicationModal);
}

// The desktop grants activations in its own time, and may grant one asked
// for earlier, or one of its own, after the keeper's: it goes back to the
// keeper, and neither window sees it.
void Window::handleActivate()
{
    activationHandedBack_ = false;
    for (Window* keeper : std::as_const(registry())) {
        if (keeper != this && keeper->keepsActivation_ && keeper->isVisible()) {
            activationHandedBack_ = true;
            keeper->widget_->activateWindow();
            return;
        }
    }
    dispatchActivate();
}

void Window::handleDeactivate()
{
    if (activationHandedBack_)
        return;
    const Window* next = windowOf(QApplication::activeWindow());
    if (keepsActivation_ && next && next != this)
        return;
    dispatchDeactivate();
}

void Window::close()
{
    widget_->close();
}

void Window::showModal()
{
    if (closing_)
        return;
    // Modality only takes hold when the window is shown anew.
    if (widget_->windowModality() != Qt::ApplicationModal) {
        widget_->hide();
        widget_->setWindowModality(Qt::ApplicationModal);
    }
    QEventLoop loop;
    connect(this, &Window::closed, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    widget_->activateWindow();
    loop.exec();
}

bool Window::isVisible() const
{
    return widget_->isVisible();
}

bool Window::isMinimized() const
{
    return widget_->isMinimized();
}

void Window::followPointerAfterPopUp()
{
    for (Window* window : std::as_const(registry())) {
        for (Control* control : std::as_const(window->controls_))
            control->followPointer();
    }
}

// Asked for once the user has moved to another program, the activation would
// be taken from it, and the user's next keys would come here.
void Window::setFocus()
{
    if (QApplication::activeWindow())
        widget_->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
}

void Window::invalidate()
{
    widget_->update();
}

void Window::refresh()
{
    widget_->repaint();
}

void Window::setMenuBar(MenuBar* menuBar)
{
    menuBar_ = menuBar;
    installShortcuts();
    // Making even a bar that is not kept loads Qt's image plugins, for an icon
    // of the bar's: the desktop's global bar does not need the window's first
    // frame to wait for it.
    afterNextFrame([this] { installGlobalMenuBar(); });
}

void Window::installGlobalMenuBar()
{
    delete widget_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!menuBar_)
        return;
    // Only the desktop's own global menu bar: inside this small window a
    // bar would take the room of the content. Without one, the menus are on
    // a right click.
    auto* bar = new QMenuBar(widget_.get());
    bar->setNativeMenuBar(true);
    if (!bar->isNativeMenuBar()) {
        delete bar;
        return;
    }
    for (int i = 0; i < menuBar_->count(); ++i) {
        MenuItem* top = menuBar_->item(i);
        QMenu* menu = bar->addMenu(top->text());
        // Built afresh at each opening, after the enabling hook, like the pop-up.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, top] {
            prepareMenus();
            menu->clear();
            const QHash<QAction*, MenuItem*> items = fillQMenu(*menu, *top);
            for (auto it = items.cbegin(); it != items.cend(); ++it) {
                QPointer<MenuItem> item(it.value());
                connect(it.key(), &QAction::triggered, this, [this, item] {
                    if (item)
                        chooseMenuItem(*item);
                });
            }
        });
    }
}

void Window::addMenuHandler(const QString& itemName, std::function<bool(int)> handler)
{
    menuHandlers_.emplace(itemName, std::move(handler));
}

// Qt holds back the input of every window but the latest modal one.
bool Window::isBlockedByModalWindow() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != widget_.get();
}

// The windows whose handlers and enabling hooks serve this window's menus.
bool Window::answersMenusHere(const Window& window) const
{
    const bool sharesTheBar = &window == this || (menuBar_ && window.menuBar_ == menuBar_);
    return sharesTheBar && !window.isBlockedByModalWindow();
}

void Window::prepareMenus()
{
    if (menuBar_)
        enableAnsweredItems(*menuBar_);
    for (Window* window : openWindows()) {
        if (answersMenusHere(*window))
            window->enableMenuItems();
    }
}

// The automatic enabling: an item is enabled while a window answers it, so
// that the items of a window a modal window blocks show disabled. Quit is
// the program's own, and a menu is as its owner set it.
void Window::enableAnsweredItems(MenuItem& menu) const
{
    for (int i = 0; i < menu.count(); ++i) {
        MenuItem& item = *menu.item(i);
        if (item.isMenu())
            enableAnsweredItems(item);
        else if (item.kind() != MenuItem::Kind::Quit)
            item.setEnabled(bool(menuHandler(item.name())));
    }
}

std::function<bool(int)> Window::menuHandler(const QString& itemName) const
{
    if (answersMenusHere(*this) && menuHandlers_.contains(itemName))
        return menuHandlers_.value(itemName);
    for (const Window* window : openWindows()) {
        if (answersMenusHere(*window) && window->menuHandlers_.contains(itemName))
            return window->menuHandlers_.value(itemName);
    }
    return nullptr;
}

void Window::chooseMenuItem(MenuItem& item)
{
    prepareMenus();
    if (!item.enabled())
        return;
    if (item.kind() == MenuItem::Kind::Quit) {
        if (Application* app = Application::instance())
            app->quit();
        return;
    }
    // A copy: the handler may close the window that holds it.
    if (const std::function<bool(int)> handler = menuHandler(item.name()))
        handler(item.index());
}

void Window::showContextMenu(int x, int y)
{
    if (!menuBar_)
        return;
    prepareMenus();
    if (MenuItem* chosen = popUpMenu(*menuBar_, widget_->mapToGlobal(QPoint(x, y))))
        chooseMenuItem(*chosen);
}

void Window::installShortcuts()
{
    for (QShortcut* old : widget_->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    if (!menuBar_)
        return;
    std::function<void(MenuItem&)> visit = [&](MenuItem& menu) {
        for (int i = 0; i < menu.count(); ++i) {
            MenuItem* item = menu.item(i);
            if (!item->shortcut().isEmpty()) {
                auto* shortcut = new QShortcut(menuShortcut(item->shortcut()), widget_.get());
                shortcut->setContext(Qt::WindowShortcut);
                QPointer<MenuItem> guarded(item);
                connect(shortcut, &QShortcut::activated, this, [this, guarded] {
                    if (guarded)
                        chooseMenuItem(*guarded);
                });
            }
            visit(*item);
        }
    };
    visit(*menuBar_);
}

void Window::dispatchOpen()
{
    runOpenEvent();
    if (!closing_)
        show();
}

void Window::dispatchOpenUnshown()
{
    runOpenEvent();
    if (!closing_) {
        widget_->winId();
        applyFirstFill();
    }
}

void Window::runOpenEvent()
{
    for (Control* control : std::as_const(controls_))
        control->dispatchOpen();
    // A failing open event still leaves a window the user can see and close.
    if (Application* application = Application::instance())
        application->guarded([this] { opened(); });
    else
        opened();
}

void Window::dispatchPaint(Graphics& g)
{
    paint(g);
}

void Window::afterNextFrame(std::function<void()> step)
{
    afterNextFrame_.push_back(std::move(step));
}

// Qt hands the frame to the display once every widget of it has painted,
// before it goes back to its events: the steps wait for their turn there.
void Window::framePainted()
{
    if (afterNextFrame_.empty())
        return;
    QMetaObject::invokeMethod(
        this,
        [steps = std::exchange(afterNextFrame_, {})] {
            for (const std::function<void()>& step : steps)
                step();
        },
        Qt::QueuedConnection);
}

bool Window::dispatchKeyDown(const QString& key)
{
    return keyDown(key);
}

bool Window::dispatchMouseDown(int x, int y)
{
    return mouseDown(x, y);
}

void Window::dispatchActivate()
{
    for (Control* control : std::as_const(controls_))
        control->dispatchActivate();
    activated();
}

void Window::dispatchDeactivate()
{
    for (Control* control : std::as_const(controls_))
        control->dispatchDeactivate();
    deactivated();
}

void Window::addControl(Control* control)
{
    controls_.append(control);
}

void Window::removeControl(Control* control)
{
    controls_.removeOne(control);
}

void Window::handleClose()
{
    if (closing_)
        return;
    closing_ = true;
    registry().removeOne(this);
    // The kept images of large text go with any window: the time-up band's
    // message, kept at each size of its zoom, would hold megabytes long after
    // the band. The windows still open make theirs again as they paint.
    TextImages::forget();
    closing();
    emit closed();
    deleteLater();
}

void Window::handleResize(int dw, int dh)
{
    for (Control* control : std::as_const(controls_)) {
        if (!control->parentControl())
            control->parentResized(dw, dh);
    }
}

} // namespace platform
