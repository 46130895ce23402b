#pragma once

#include <QObject>

namespace platform {

// A window timer: a period in milliseconds and a mode, 0 off, 1 fires once,
// 2 repeats. Setting a running mode starts the timer when it was off; a reset
// starts the period afresh, and makes an off timer fire once more.
class Timer : public QObject {
    Q_OBJECT
public:
    enum Mode { Off = 0, Single = 1, Multiple = 2 };

    explicit Timer(QObject* owner = nullptr, int periodMs = 1000, int mode = Off);
    ~Timer() override;

    int period() const { return period_; }

    int mode() const { return mode_; }
    void setMode(int mode);

    void reset();
    // A running timer's next action comes ms from now, the later ones a
    // period apart again.
    void delayNextAction(int ms);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Called by the scheduler when the period has run out.
    void fire();

signals:
    void action(platform::Timer* timer);

private:
    void start();

    int period_;
    int mode_ = Off;
    bool enabled_ = true;
};

} // namespace platform
