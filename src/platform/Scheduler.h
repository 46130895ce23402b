#pragma once

#include <QtGlobal>

namespace platform {

class Timer;

// The one seam for time: the clocks and the arming of window timers. The
// program runs on Qt's precise timers; tests install a virtual scheduler.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Wall-clock date as seconds (UTC), with fractions.
    virtual double wallClockSeconds() const = 0;
    // A monotonic clock in microseconds.
    virtual double microseconds() const = 0;

    // Fires the timer firstMs from now, then every periodMs while the timer
    // asks to.
    virtual void arm(Timer& timer, int firstMs, int periodMs) = 0;
    virtual void disarm(Timer& timer) = 0;

    static Scheduler& current();
    // Installs a scheduler for the whole process (tests); null restores the real one.
    static void install(Scheduler* scheduler);
};

} // namespace platform
