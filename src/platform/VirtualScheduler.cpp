/*
 * Gives tests a clock that moves only when advance is called. It installs itself as the Scheduler
 * on construction and removes itself on destruction. Each armed timer has one Due entry, and
 * arming again replaces it. An entry keeps the time on the period and the time it fires; the
 * lateness list moves only the latter, so the period never drifts.
 */
#include "VirtualScheduler.h"

#include "Timer.h"

#include <algorithm>

namespace platform {

VirtualScheduler::VirtualScheduler(double wallClockStart) : wallStart_(wallClockStart)
{
    Scheduler::install(this);
}

VirtualScheduler::~VirtualScheduler()
{
    Scheduler::install(nullptr);
}

double VirtualScheduler::wallClockSeconds() const
{
    // Start time plus elapsed virtual time plus every jump; for example 1000 plus 2500 ms plus a
    // 60 s jump gives 1062.5.
    return wallStart_ + nowMs_ / 1000.0 + wallOffset_;
}

void VirtualScheduler::arm(Timer& timer, int firstMs, int periodMs)
{
    due_.insert(&timer, makeDue(nowMs_ + firstMs, periodMs));
}

void VirtualScheduler::setLateness(QList<double> offsetsMs)
{
    lateness_ = std::move(offsetsMs);
    nextLateness_ = 0;
}

VirtualScheduler::Due VirtualScheduler::makeDue(double due, int period)
{
    double at = due;
    if (!lateness_.isEmpty())
        at = std::max(nowMs_, due + lateness_.at(nextLateness_++ % lateness_.size()));
    return Due{due, at, period, nextOrder_++};
}

void VirtualScheduler::disarm(Timer& timer)
{
    due_.remove(&timer);
}

void VirtualScheduler::advance(double ms)
{
    const double target = nowMs_ + ms;
    for (;;) {
        const Timer* next = nullptr;
        Due nextDue{};
        // Among entries due by the target, the earliest firing time wins, ties going to the
        // earlier arming.
        for (auto it = due_.cbegin(); it != due_.cend(); ++it) {
            const Due& d = it.value();
            if (d.at > target)
                continue;
            if (!next || d.at < nextDue.at || (d.at == nextDue.at && d.order < nextDue.order)) {
                next = it.key();
                nextDue = d;
            }
        }
        if (!next)
            break;
        nowMs_ = nextDue.at;
        // The next period is counted before the action, which may rearm or stop it.
        due_.insert(next, makeDue(nextDue.due + nextDue.period, nextDue.period));
        const_cast<Timer*>(next)->fire();
    }
    // Time ends at the target even when nothing fired.
    nowMs_ = target;
}

} // namespace platform
