/*
 * Keeps a timer's mode, period and enabled flag, while the process-wide Scheduler::current() does
 * the timing: it is armed with a first delay and a period, disarmed, and calls fire when due.
 * Arming happens only while enabled and not Off.
 */
#include "Timer.h"

#include "Scheduler.h"

namespace platform {

Timer::Timer(QObject* owner, int periodMs, int mode) : QObject(owner), period_(periodMs)
{
    // mode_ starts Off, so an Off mode returns early and a running mode arms at once.
    setMode(mode);
}

Timer::~Timer()
{
    Scheduler::current().disarm(*this);
}

void Timer::setMode(int mode)
{
    // Out-of-range modes clamp, 5 to Multiple and -1 to Off; setting the current mode again does
    // not restart the period.
    const int wanted = std::clamp(mode, int(Off), int(Multiple));
    if (wanted == mode_)
        return;
    mode_ = wanted;
    if (mode_ == Off)
        Scheduler::current().disarm(*this);
    else
        start();
}

void Timer::reset()
{
    if (mode_ == Off)
        mode_ = Single;
    start();
}

void Timer::delayNextAction(int ms)
{
    if (mode_ != Off && enabled_)
        Scheduler::current().arm(*this, std::max(1, ms), period_);
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled_)
        Scheduler::current().disarm(*this);
    else if (mode_ != Off)
        start();
}

void Timer::start()
{
    if (enabled_)
        Scheduler::current().arm(*this, period_, period_);
}

void Timer::fire()
{
    if (mode_ == Off || !enabled_)
        return;
    if (mode_ == Single) {
        // Switched off before the signal, so a handler that sets a running mode again rearms
        // through setMode.
        mode_ = Off;
        Scheduler::current().disarm(*this);
    }
    emit action(this);
}

} // namespace platform
