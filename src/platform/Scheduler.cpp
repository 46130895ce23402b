/*
 * Supplies the process's clocks and timer arming: current() gives the installed scheduler when one
 * is set, otherwise a RealScheduler made on first use. The real one reads wall time from QDateTime
 * and a monotonic clock from a QElapsedTimer started when it is built. It arms each Timer through
 * a precise QTimer made as that Timer's direct child and found again by object name, so arming the
 * same Timer again reuses its QTimer.
 */
#include "Scheduler.h"

#include "Timer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

namespace platform {
namespace {

// Qt's precise timers: coarse ones may fire 5 % early, which a one-second
// countdown would show.
class RealScheduler final : public Scheduler {
public:
    RealScheduler() { monotonic_.start(); }

    double wallClockSeconds() const override
    {
        return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    }

    double microseconds() const override { return double(monotonic_.nsecsElapsed()) / 1000.0; }

    void arm(Timer& timer, int firstMs, int periodMs) override
    {
        QTimer* qtimer = qtimerOf(timer);
        if (!qtimer) {
            qtimer = new QTimer(&timer);
            qtimer->setObjectName(QString::fromLatin1(kName));
            qtimer->setTimerType(Qt::PreciseTimer);
            QObject::connect(qtimer, &QTimer::timeout, &timer, [&timer, qtimer] {
                // After a first delay of its own, the period counts from here.
                const int period = qtimer->property(kPeriod).toInt();
                // Example: arm(timer, 250, 1000) starts the QTimer at 250 ms; the first timeout
                // switches the interval to 1000, and later timeouts find them equal and leave it.
                if (qtimer->interval() != period)
                    qtimer->setInterval(period);
                timer.fire();
            });
        }
        // Arming a running timer again replaces its period and restarts it with the new first
        // delay.
        qtimer->setProperty(kPeriod, periodMs);
        qtimer->start(firstMs);
    }

    void disarm(Timer& timer) override
    {
        if (QTimer* qtimer = qtimerOf(timer))
            qtimer->stop();
    }

private:
    static constexpr const char* kName = "zr-scheduler-timer";
    static constexpr const char* kPeriod = "zr-period";

    static QTimer* qtimerOf(Timer& timer)
    {
        return timer.findChild<QTimer*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    }

    QElapsedTimer monotonic_;
};

Scheduler* installed = nullptr;

} // namespace

Scheduler& Scheduler::current()
{
    static RealScheduler real;
    return installed ? *installed : real;
}

void Scheduler::install(Scheduler* scheduler)
{
    installed = scheduler;
}

} // namespace platform
