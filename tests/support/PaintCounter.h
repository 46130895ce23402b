#pragma once

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <functional>

// How many times a shown widget paints because of a change, and what it
// repaints: pending paints are delivered first, then the change is made and
// the event queue run once. Nothing waits on the clock.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    int paintsAfter(const std::function<void()>& change)
    {
        watch(change);
        return paints_;
    }

    // In the widget's own coordinates.
    QRegion regionAfter(const std::function<void()>& change)
    {
        watch(change);
        return region_;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints_;
            region_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    void watch(const std::function<void()>& change)
    {
        QApplication::processEvents();
        paints_ = 0;
        region_ = QRegion();
        change();
        QApplication::processEvents();
    }

    int paints_ = 0;
    QRegion region_;
};
