#pragma once

#include "Scheduler.h"

#include <QHash>
#include <QList>

namespace platform {

// Virtual time for tests: nothing fires until advance() is called, which
// fires every due timer in the order of its due time, then of its arming.
class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(double wallClockStart = 1'800'000'000.0);
    ~VirtualScheduler() override;

    double wallClockSeconds() const override;
    double microseconds() const override { return nowMs_ * 1000.0; }
    void arm(Timer& timer, int firstMs, int periodMs) override;
    void disarm(Timer& timer) override;

    // Moves time forward, firing due timers on the way.
    void advance(double ms);
    // Moves only the wall clock, as a user setting the clock or a sleep would.
    void jumpWallClock(double seconds) { wallOffset_ += seconds; }

    // Each firing from now on lands this many milliseconds off its due time,
    // taken in turn from the list, as a real timer lands either side of it;
    // the due times themselves stay on the period.
    void setLateness(QList<double> offsetsMs);

    bool isArmed(const Timer& timer) const { return due_.contains(&timer); }
    double nowMs() const { return nowMs_; }

private:
    struct Due {
        double due;  // on the period
        double at;   // when it fires
        int period;
        quint64 order;
    };

    Due makeDue(double due, int period);

    QHash<const Timer*, Due> due_;
    double nowMs_ = 0;
    double wallStart_;
    double wallOffset_ = 0;
    quint64 nextOrder_ = 0;
    QList<double> lateness_;
    qsizetype nextLateness_ = 0;
};

} // namespace platform
