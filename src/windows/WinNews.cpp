#include "windows/WinNews.h"

#include "app/NamedPictures.h"
#include "main/Main.h"

WinNews::WinNews() : PictureWindow(QStringLiteral("ZR Kairex"), 840, 600, PicNews(), 170) {}

void WinNews::Show()
{
    instance().bringToFront();
}

void WinNews::Close()
{
    if (WinNews* news = existing())
        news->close();
}

void WinNews::opened()
{
    if (Main* main = Main::existing())
        main->NewsOpen = true;
}

void WinNews::closing()
{
    if (Main* main = Main::existing()) {
        main->NewsOpen = false;
        // The main window may itself be closing; showing it then would keep the program alive.
        if (!main->isClosed())
            main->show();
    }
}
