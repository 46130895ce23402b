// The four view animations: the slide between the set-up and countdown
// views, the seconds width, the full-width view and the launch pulse.
#include "main/Main.h"

#include "controls/GraphicLabel.h"
#include "controls/ZRButtonSS.h"
#include "controls/ZROption.h"
#include "controls/ZRValueScroll.h"
#include "platform/Canvas.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"

#include <cmath>

using platform::Timer;

namespace {
// Window widths with the seconds picker shown and hidden; nudgeWidthWhenFloating also takes 340 as
// the widest.
constexpr int kFullWidth = 340;
constexpr int kNarrowWidth = 300;

double clockMs()
{
    return platform::Scheduler::current().microseconds() / 1000;
}
} // namespace

void Main::SubShowTime(bool show)
{
    // Only this early return depends on show: each tick reads the direction from
    // ZRButtonStart->IsStarted, so a view already in place starts nothing.
    if (show ? CanvasShow->left() <= 0 : CanvasShow->width() == 0)
        return;
    tmStart = clockMs();
    TimerShow->setMode(Timer::Multiple);
}

void Main::TimerShow_Action()
{
    const int L = ZRButtonStart->left();
    const double t = clockMs() - tmStart;
    // The slide is timed by the clock: late ticks make it coarser, not longer.
    const int d = int(std::trunc(L / 200.0 * t));
    if (ZRButtonStart->IsStarted)
        slideIn(L, d);
    else
        slideOut(L, d);
}

void Main::slideIn(int L, int d)
{
    CanvasShow->setLeft(L - d);
    CanvasShow->setWidth(L - CanvasShow->left());
    CanvasFond->setLeft(CanvasShow->left() - CanvasFond->width());
    if (CanvasShow->left() > 0)
        return;
    // Once snapped at 0, the pickers give way to the countdown, and the centred pause button shows
    // only while time is left.
    CanvasShow->setLeft(0);
    CanvasShow->setWidth(L);
    ZRScrollHour->setVisible(false);
    ZRScrollMinute->setVisible(false);
    ZRScrollSecond->setVisible(false);
    LabelSound->setVisible(false);
    ZRButtonStart->setFocus();
    ZRButtonPause->setVisible(TimerValue > 0);
    ZRButtonPause->setLeft((width() - ZRButtonPause->width()) / 2);
    CanvasFond->setLeft(-CanvasFond->width());
    invalidate();
    nudgeWidthWhenFloating();
    TimerShow->setMode(Timer::Off);
}

void Main::slideOut(int L, int d)
{
    // Only the first tick restores the set-up controls, and the seconds picker only when seconds
    // are shown.
    if (!ZRScrollHour->visible()) {
        ZRScrollHour->setVisible(true);
        ZRScrollMinute->setVisible(true);
        ZRScrollSecond->setVisible(ShowSeconds);
        LabelSound->setVisible(true);
        ZRButtonPause->setVisible(false);
        ZRScrollMinute->setFocus();
    }
    ZRButtonPause->setVisible(false);
    CanvasShow->setLeft(d);
    CanvasShow->setWidth(std::max(0, L - CanvasShow->left()));
    CanvasFond->setLeft(CanvasShow->left() - CanvasFond->width());
    if (CanvasShow->left() < L)
        return;
    // At the end the start button gets back its size of 64, which the full-width view shrinks, and
    // SubLabelTime refreshes the label and the button's enabled state.
    CanvasFond->setLeft(0);
    invalidate();
    CanvasShow->setWidth(0);
    nudgeWidthWhenFloating();
    ZRButtonStart->setSize(64);
    ZRButtonHelp->setVisible(true);
    ZRButtonPause->setVisible(false);
    TimerShow->setMode(Timer::Off);
    SubLabelTime();
}

void Main::nudgeWidthWhenFloating()
{
    // A see-through window is redrawn by the window manager on a resize.
    // Narrow first when the window is at its widest, so that the clamp to
    // the maximum width cannot eat a point at every slide.
    if (!IsFloatingWindow)
        return;
    // At 340 the window goes to 339 and back to 340; when narrower, it goes one point wider and
    // back.
    const int step = width() >= kFullWidth ? -1 : 1;
    setWidth(width() + step);
    setWidth(width() - step);
}

void Main::SubShowSeconds(bool show)
{
    ShowSeconds = show;
    SubLabelTime();
    TimerShowSeconds->setMode(Timer::Multiple);
}

void Main::TimerShowSeconds_Action()
{
    if (!ShowSeconds) {
        // Hiding narrows the window 14 points a tick, 340, 326, 312, then 298 snaps to 300 and the
        // timer stops.
        ZRScrollSecond->setVisible(false);
        const int narrowed = width() > kNarrowWidth ? width() - 14 : kNarrowWidth;
        if (narrowed <= kNarrowWidth) {
            setWidth(kNarrowWidth);
            TimerShowSeconds->setMode(Timer::Off);
        } else {
            setWidth(narrowed);
        }
    } else {
        // Showing widens it 12 points a tick, 300, 312, 324, 336, then 348 snaps to 340, and only
        // then does the picker show.
        const int widened = width() < kFullWidth ? width() + 12 : kFullWidth;
        if (widened >= kFullWidth) {
            setWidth(kFullWidth);
            ZRScrollSecond->setVisible(true);
            TimerShowSeconds->setMode(Timer::Off);
        } else {
            setWidth(widened);
        }
    }
    invalidate();
}

void Main::SubShowFull(bool full)
{
    // winActive is the opposite of full and sets the timer's direction: false grows the countdown
    // over the window, true shrinks it back.
    winActive = !full;
    if (ZRButtonStart->IsStarted && full) {
        ZRButtonHelp->setVisible(false);
        ZRButtonPause->setVisible(false);
        TimerShowFull->setMode(Timer::Multiple);
    } else {
        ZRButtonHelp->setVisible(true);
    }
    if (ZRButtonStart->IsStarted && winActive)
        TimerShowFull->setMode(Timer::Multiple);
    if (!ZRButtonStart->IsStarted && ZRButtonStart->Size() != 64)
        TimerShowFull->setMode(Timer::Multiple);
    invalidate();
}

void Main::TimerShowFull_Action()
{
    // Each tick the canvas gains 5 points and the button loses 8, until the canvas covers the
    // window and the button goes.
    if (!winActive && CanvasShow->width() > 0) {
        CanvasShow->setWidth(CanvasShow->width() + 5);
        ZRButtonStart->setSize(ZRButtonStart->Size() - 8);
        if (CanvasShow->width() >= width()) {
            ZRButtonStart->setSize(0);
            CanvasShow->setWidth(width());
            ZRButtonHelp->setVisible(false);
            ZRButtonPause->setVisible(false);
            TimerShowFull->setMode(Timer::Off);
        }
    } else {
        // Shrinks until the canvas is 72 points short of the window, then snaps to the set-up
        // layout: button at 64, canvas up to its left edge.
        CanvasShow->setWidth(CanvasShow->width() - 5);
        ZRButtonStart->setSize(ZRButtonStart->Size() + 8);
        if (CanvasShow->width() <= width() - 72) {
            ZRButtonStart->setSize(64);
            CanvasShow->setWidth(ZRButtonStart->left());
            ZRButtonHelp->setVisible(true);
            ZRButtonPause->setVisible(TimerValue > 0);
            TimerShowFull->setMode(Timer::Off);
        }
    }
    invalidate();
}

void Main::TimerHeart_Action()
{
    // An even heartValue darkens the green channel 8 a tick and an odd one lightens it; each step
    // out of 128..255 turns the direction.
    if (heartValue % 2 == 0)
        heartColor -= 8;
    else
        heartColor += 8;
    if (heartColor < 128 || heartColor > 255)
        heartValue += 1;
    // The rise overshoots to 263 before it turns, hence the cap at 255.
    ZRButtonPro->setControlColor(platform::Color::rgb(255, int(std::min<qint64>(heartColor, 255)), 255));
    // After six turns, which make three pulses, the button is white again and the timer stops.
    if (heartValue > 5) {
        ZRButtonPro->setControlColor(platform::Color::rgb(255, 255, 255));
        TimerHeart->setMode(Timer::Off);
    }
}
