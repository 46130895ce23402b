#pragma once

// The Qt widgets behind controls and windows; nothing outside the platform
// layer sees them.

#include <QWidget>
#include <optional>

namespace platform {

class Control;
class Window;

class ControlWidget final : public QWidget {
public:
    ControlWidget(Control& control, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Control& control_;
    bool pressClaimed_ = false;
    int wheelRemainder_ = 0;
};

class WindowWidget final : public QWidget {
public:
    explicit WindowWidget(Window& window);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    Window& window_;
    std::optional<QPointF> movePressAt_; // an unclaimed press on a movable background
};

// The text of a key in the framework's form: the character typed, or the
// control code of Return (13), Enter (3), Escape (27), Tab (9), or for keys
// without a printable text the desktop's private-use character (the arrows,
// the keypad's Clear U+F739, the function and page keys).
QString keyText(const QKeyEvent& event);

} // namespace platform

#include <QHash>
#include <QKeySequence>

class QAction;
class QMenu;

namespace platform {

class MenuItem;

// "Cmd+S" in the framework's form; Command is Ctrl here.
QKeySequence menuShortcut(const QString& shortcut);

// Fills a Qt menu with the items of a menu, as they are now; returns which
// item each action stands for. The shortcuts are shown only: the window's
// own shortcuts run them, so that they work with or without a menu bar.
QHash<QAction*, MenuItem*> fillQMenu(QMenu& qmenu, const MenuItem& menu);

} // namespace platform
