#include "main/Main.h"

#include "app/MainMenu.h"

Main::Main()
{
    Layout();
}

Main::~Main() = default;

void Main::Layout()
{
    setMenuBar(&MainMenu::instance());
    setWidth(340);
    setHeight(120);
    setMinimumSize(300, 120);
    setMaximumSize(340, 120);
    setTitle(QStringLiteral("ZR Timer"));
    setMinimizeButton(true);
    setResizable(false);
    setHasBackgroundColor(true);
    setBackgroundColor(platform::Color::rgb(102, 102, 102));
}
