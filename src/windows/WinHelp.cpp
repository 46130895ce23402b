#include "windows/WinHelp.h"

#include "app/MainMenu.h"
#include "app/NamedPictures.h"
#include "controls/ZROption.h"
#include "main/Main.h"
#include "platform/System.h"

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

QString WinHelp::Cons_Help(const QString& language)
{
    return platform::localizedText(QStringLiteral("WinHelp.Cons_Help"), QStringLiteral("Aide"), language);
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
