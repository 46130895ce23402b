// The main window answers the shared menu bar: it binds one handler per item
// name, and sets the states that follow the countdown and the options each
// time the menus are about to be used, by the mouse or by a shortcut.
#include "main/Main.h"

#include "app/WebAddresses.h"
#include "controls/ZRButtonSS.h"
#include "platform/DockTile.h"
#include "platform/Menu.h"
#include "platform/System.h"
#include "windows/WinAbout.h"
#include "windows/WinHelp.h"
#include "windows/WinNews.h"

using platform::MenuItem;

void Main::AddMenuHandlers()
{
    const auto bind = [this](const char* name, bool (Main::*handler)()) {
        addMenuHandler(QLatin1String(name), [this, handler](int) { return (this->*handler)(); });
    };
    bind("HelpAbout", &Main::_HelpAbout_Action);
    bind("HelpOnWeb", &Main::_HelpOnWeb_Action);
    bind("HelpUserGuide", &Main::_HelpUserGuide_Action);
    bind("FileStart", &Main::_FileStart_Action);
    bind("FileStop", &Main::_FileStop_Action);
    bind("HelpKairex", &Main::_HelpKairex_Action);
    bind("FileShowSeconds", &Main::_FileShowSeconds_Action);
    addMenuHandler(QStringLiteral("FileSoundItem"), [this](int index) { return _FileSoundItem_Action(index); });
    bind("FileDockIcon", &Main::_FileDockIcon_Action);
    bind("WindowLock", &Main::_WindowLock_Action);
}

MenuItem* Main::menuItem(const char* name) const
{
    return menuBar() ? menuBar()->find(QLatin1String(name)) : nullptr;
}

void Main::enableMenuItems()
{
    // Paused and timed-up countdowns count as running here.
    const bool started = ZRButtonStart->IsStarted;
    MenuItem* start = menuItem("FileStart");
    MenuItem* stop = menuItem("FileStop");
    MenuItem* seconds = menuItem("FileShowSeconds");
    if (start)
        start->setEnabled(!started && ZRButtonStart->enabled());
    if (stop)
        stop->setEnabled(started);
    if (seconds)
        seconds->setEnabled(!started);
    tickSoundEntries();
    // The caption names what choosing the item does.
    if (seconds)
        seconds->setText(ShowSeconds ? Cons_HideSeconds() : Cons_ShowSeconds());
    if (MenuItem* dock = menuItem("FileDockIcon"))
        dock->setChecked(ShowDockIcon);
}

// The tick goes by position: the sounds come first in their catalogue order,
// then a separator and the entry for no sound, which -1 ticks.
void Main::tickSoundEntries()
{
    MenuItem* sounds = menuItem("FileSoundMenu");
    if (!sounds)
        return;
    for (int position = 0; position < sounds->count(); ++position) {
        MenuItem* entry = sounds->item(position);
        entry->setEnabled(true);
        entry->setChecked(position == SoundSelect);
    }
    if (SoundSelect == -1 && sounds->count() > 0)
        sounds->item(sounds->count() - 1)->setChecked(true);
}

// Made unshown: a window shown and at once shown anew as modal can reach the
// window manager as a withdrawal after the second showing, and stay unmapped
// while it blocks the program's other windows.
bool Main::_HelpAbout_Action()
{
    WinAbout::prepared().showModal();
    return true;
}

bool Main::_HelpOnWeb_Action()
{
    platform::openWebAddress(WebAddresses::ProductPage);
    return true;
}

bool Main::_HelpUserGuide_Action()
{
    WinHelp::Show();
    return true;
}

bool Main::_FileStart_Action()
{
    SubStart();
    return true;
}

bool Main::_FileStop_Action()
{
    SubStop();
    return true;
}

bool Main::_HelpKairex_Action()
{
    WinNews::Show();
    return true;
}

bool Main::_FileShowSeconds_Action()
{
    SubShowSeconds(!ShowSeconds);
    return true;
}

bool Main::_FileSoundItem_Action(int index)
{
    const MenuItem* entry = menuBar() ? menuBar()->find(QStringLiteral("FileSoundItem"), index) : nullptr;
    if (entry)
        SubSoundSelect(entry->tag().toLongLong());
    return true;
}

bool Main::_FileDockIcon_Action()
{
    ShowDockIcon = !ShowDockIcon;
    // Turning it on draws nothing yet: the tile shows the countdown at its
    // next redraw, which the countdown asks for.
    if (!ShowDockIcon)
        platform::DockTile::reset();
    return true;
}

bool Main::_WindowLock_Action()
{
    SubIsFloating(!IsFloatingWindow);
    return true;
}
