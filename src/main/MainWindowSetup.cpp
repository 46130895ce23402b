// The window's life: open and close sequences, activation, dragging by the
// background, lock mode and the tool buttons.
#include "main/Main.h"

#include "controls/ZRButtonSS.h"
#include "controls/ZROption.h"
#include "controls/ZRValueScroll.h"
#include "platform/Canvas.h"
#include "windows/WinAlert.h"
#include "windows/WinHelp.h"
#include "windows/WinNews.h"

void Main::opened()
{
    // The window keeps the window manager's frame, its title cleared; the
    // content paints its own face.
    setOpaque(false);
    setBackgroundColor(platform::Color::rgb(255, 255, 255, 254));
    // Every step runs, whatever the ones before found: a missing data folder
    // or sound must not leave the window half set up.
    SubInitSounds();
    SubConfigRead();
    SubShowSeconds(ShowSeconds);
    CanvasShow->setLeft(ZRButtonStart->left());
    CanvasShow->setWidth(0);
    SubCommandLine();
    setTitle(QString());
    MoveByBackground(true);
}

void Main::closing()
{
    SubConfigWrite();
    if (HelpOpen)
        WinHelp::Close();
    if (NewsOpen)
        WinNews::Close();
    // The band must not stay on screen with no window behind it.
    if (WinAlert* band = WinAlert::existing())
        band->close();
}

void Main::activated()
{
    SubShowFull(false);
    setFocus();
    MoveByBackground(true);
    enableStartButton();
}

void Main::deactivated()
{
    enableStartButton();
    if (TimerValue != 0)
        SubShowFull(true);
    MoveByBackground(false);
}

void Main::enableStartButton()
{
    // Activation must not offer to start a countdown of nothing.
    ZRButtonStart->setEnabled(ZRButtonStart->IsStarted || pickedDuration() > 0);
}

void Main::MoveByBackground(bool movable)
{
    if (movable == MovableBackground)
        return;
    setMovableByBackground(movable);
    MovableBackground = movable;
}

void Main::SubIsFloating(bool floating)
{
    IsFloatingWindow = floating;
    setFloating(floating);
    ZRButtonLock->IsON = floating;
    ZRButtonLock->refresh();
    ZRScrollHour->invalidate();
    ZRScrollMinute->invalidate();
    ZRScrollSecond->invalidate();
    invalidate();
}

void Main::ZRButtonHelp_Action()
{
    if (HelpOpen)
        WinHelp::Close();
    else
        WinHelp::Show();
}

void Main::ZRButtonLock_Action()
{
    SubIsFloating(!IsFloatingWindow);
}

void Main::ZRButtonPro_Action()
{
    if (NewsOpen)
        WinNews::Close();
    else
        WinNews::Show();
    invalidate();
}

void Main::ZRButtonStart_MouseEnter() { MoveByBackground(false); }
void Main::ZRButtonStart_MouseExit() { MoveByBackground(true); }
void Main::ZRButtonHelp_MouseEnter() { MoveByBackground(false); }
void Main::ZRButtonHelp_MouseExit() { MoveByBackground(true); }
void Main::ZRButtonLock_MouseEnter() { MoveByBackground(false); }
void Main::ZRButtonLock_MouseExit() { MoveByBackground(true); }
void Main::ZRButtonPro_MouseEnter() { MoveByBackground(false); }
void Main::ZRButtonPro_MouseExit() { MoveByBackground(true); }
