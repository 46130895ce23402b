#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <functional>

// How many times a shown widget paints because of a change: pending paints
// are delivered first, then the change is made and the event queue run once.
// Nothing waits on the clock.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    int paintsAfter(const std::function<void()>& change)
    {
        QApplication::processEvents();
        paints_ = 0;
        change();
        QApplication::processEvents();
        return paints_;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

private:
    int paints_ = 0;
};
