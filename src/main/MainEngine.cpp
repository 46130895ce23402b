// The countdown engine: anchored on the wall clock, counted once a second.
#include "main/Main.h"

#include "app/App.h"
#include "app/NamedPictures.h"
#include "controls/ZRButtonSS.h"
#include "controls/ZROption.h"
#include "controls/ZRValueScroll.h"
#include "platform/Canvas.h"
#include "platform/DockTile.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "windows/WinAlert.h"

#include <cmath>

namespace {
double now()
{
    return platform::Scheduler::current().wallClockSeconds();
}

} // namespace

qint64 Main::wholeSecondsLeft() const
{
    // Rounded up: between two turns the figure is the whole second the time
    // is counting down to the end of, exactly the difference at each turn.
    return qint64(std::ceil(StopTime - IsTime));
}

void Main::alignNextTick()
{
    const double left = StopTime - IsTime;
    const double toNextTurn = left - double(std::ceil(left) - 1); // in (0, 1]
    TimerTime->delayNextAction(int(std::lround(toNextTurn * 1000 + kTickAfterTurnMs)));
}

void Main::SubStart()
{
    const double start = now();
    const qint64 duration = pickedDuration();
    // Nothing starts a countdown of nothing, whoever asks; a click that
    // already turned the button to its running face turns it back.
    if (duration <= 0) {
        ZRButtonStart->IsStarted = false;
        ZRButtonStart->invalidate();
        return;
    }
    StartTime = start;
    IsTime = start;
    ZRButtonStart->IsStarted = true;
    ZRButtonStart->invalidate();
    ZRButtonPause->IsON = false;
    TimerValue = duration;
    // The whole duration: N seconds show N at once and end N seconds on.
    StopTime = start + double(TimerValue);
    TimerTime->setMode(platform::Timer::Multiple);
    alignNextTick();
    SubShowTime(true);
    KeyValue = 0;
    SubDockIcon();
    invalidate();
    prepareAlarm();
}

qint64 Main::pickedDuration() const
{
    return ZRScrollHour->Value() * 3600 + ZRScrollMinute->Value() * 60
        + (ShowSeconds ? ZRScrollSecond->Value() : 0);
}

void Main::SubStop()
{
    ZRButtonStart->IsStarted = false;
    ZRButtonStart->invalidate();
    TimerTime->setMode(platform::Timer::Off);
    SubShowTime(false);
    KeyValue = 0;
    platform::DockTile::reset();
    SubSoundPlay(false);
    releaseAlarm();
    // A stop ends the time-up with it: a band left up would stop the next
    // countdown at its click.
    if (WinAlert* band = WinAlert::existing())
        band->close();
    invalidate();
}

void Main::SubPause()
{
    ZRButtonPause->IsON = true;
    TimerValue = wholeSecondsLeft();
    TimerTime->setMode(platform::Timer::Off);
    ZRButtonPause->invalidate();
    CanvasShow->invalidate();
    invalidate();
    SubDockIcon();
    releaseAlarm();
}

void Main::SubResume()
{
    IsTime = now();
    ZRButtonPause->IsON = false;
    ZRButtonStart->IsStarted = true;
    ZRButtonStart->invalidate();
    StopTime = IsTime + double(TimerValue);
    TimerTime->setMode(platform::Timer::Multiple);
    alignNextTick();
    ZRButtonPause->invalidate();
    CanvasShow->invalidate();
    invalidate();
    SubDockIcon();
    prepareAlarm();
}

void Main::TimerTime_Action()
{
    IsTime = now();
    if (TimerValue == 0 || IsTime >= StopTime)
        timeUp();
    else
        TimerValue -= 1;
    // The count never runs more than two seconds ahead of the wall clock.
    if (double(TimerValue - 2) > StopTime - IsTime)
        TimerValue = wholeSecondsLeft();
    if (TimerValue < 0)
        TimerValue = 0;
    invalidateFigures();
    SubDockIcon();
    alignNextTick();
    if (timeUpAtNextTick())
        prepareAlarm();
}

// The tick that comes next ends the countdown, by the wall clock or by the count.
bool Main::timeUpAtNextTick() const
{
    return TimerValue == 0 || StopTime - IsTime <= 1;
}

void Main::timeUp()
{
    TimerTime->setMode(platform::Timer::Off);
    TimerValue = 0;
    CanvasShow->invalidate();
    show();
    Activate();
    SubShowFull(false);
    SubSoundPlay(true);
    ZRButtonPause->setVisible(false);
    // The band is the window the sequence leaves active, whichever window
    // the desktop gets round to activating first.
    WinAlert::present();
    // The sound plays: what was kept ready for it goes once it has played.
    releaseAlarmSound();
}

// What time-up shows and plays is made ready before it: the sound while
// counting, and in the last second its device and the band.
void Main::prepareAlarm()
{
    prepareAlarmSound();
    if (TimerTime->mode() == platform::Timer::Multiple && timeUpAtNextTick())
        WinAlert::prepare();
}

void Main::releaseAlarm()
{
    releaseAlarmSound();
    WinAlert::discardPrepared();
}

void Main::ZRButtonStart_Start()
{
    SubStart();
}

void Main::ZRButtonStart_Stop()
{
    SubStop();
}

void Main::ZRButtonPause_Action()
{
    if (ZRButtonPause->IsON)
        SubPause();
    else
        SubResume();
}

void Main::ZRButtonPause_MouseEnter()
{
    MoveByBackground(false);
}

void Main::ZRButtonPause_MouseExit()
{
    MoveByBackground(true);
}
