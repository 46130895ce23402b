#include "windows/WinHelp.h"

#include "app/MainMenu.h"
#include "app/NamedPictures.h"
#include "controls/ZROption.h"
#include "main/Main.h"
#include "platform/LocalizedConstant.h"

WinHelp::WinHelp() : PictureWindow(Cons_Help(), 620, 600, PicHelp(), 70)
{
    setMenuBar(&MainMenu::instance());
}

void WinHelp::Show()
{
    instance().bringToFront();
}

void WinHelp::Close()
{
    if (WinHelp* help = existing())
        help->close();
}

namespace {
const platform::LocalizedConstant kHelp("WinHelp.Cons_Help", "Aide");
} // namespace

QString WinHelp::Cons_Help(const QString& language)
{
    return kHelp.text(language);
}

void WinHelp::opened()
{
    if (Main* main = Main::existing()) {
        main->HelpOpen = true;
        main->ZRButtonHelp->setIsActive(true);
    }
}

void WinHelp::closing()
{
    if (Main* main = Main::existing()) {
        main->HelpOpen = false;
        main->ZRButtonHelp->setIsActive(false);
    }
}
