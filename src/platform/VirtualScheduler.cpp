#include "VirtualScheduler.h"

#include "Timer.h"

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
    return wallStart_ + nowMs_ / 1000.0 + wallOffset_;
}

void VirtualScheduler::arm(Timer& timer, int periodMs)
{
    due_.insert(&timer, Due{nowMs_ + periodMs, periodMs, nextOrder_++});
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
        due_.insert(next, Due{nextDue.at + nextDue.period, nextDue.period, nextOrder_++});
        const_cast<Timer*>(next)->fire();
    }
    nowMs_ = target;
}

} // namespace platform
