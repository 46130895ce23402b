#pragma once

#include "app/App.h"
#include "controls/ZRButtonSS.h"
#include "controls/ZROption.h"
#include "controls/ZRValueScroll.h"
#include "main/Main.h"
#include "platform/Canvas.h"
#include "platform/Timer.h"
#include "platform/VirtualScheduler.h"
#include "windows/WinAlert.h"

#include <QCoreApplication>

// A fresh main window on virtual time, opened as the program opens it, and
// gone with every other window at the end of the test.
struct MainFixture {
    platform::VirtualScheduler time;
    bool pictures = (App::makeSharedPictures(), true);
    Main& main = Main::instance();

    ~MainFixture()
    {
        const QList<platform::Window*> open = platform::Window::openWindows();
        for (platform::Window* window : open)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setDuration(qint64 hours, qint64 minutes, qint64 seconds)
    {
        main.ZRScrollHour->Set(hours);
        main.ZRScrollMinute->Set(minutes);
        main.ZRScrollSecond->Set(seconds);
    }

    // How long after each whole second the ticks come.
    static constexpr double kTurn = Main::kTickAfterTurnMs;

    // Lets the open event's seconds animation and any slide finish.
    void settle() { time.advance(500); }

    qint64 shownSeconds() const { return main.wholeSecondsLeft(); }
    bool ticking() const { return main.TimerTime->mode() == platform::Timer::Multiple; }
    // The time-up band on screen, not the one made ready in the last second.
    static bool bandShown()
    {
        const WinAlert* band = WinAlert::existing();
        return band && band->isVisible();
    }
};
