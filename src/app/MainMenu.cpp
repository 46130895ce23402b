/*
 * Builds the application's single menu bar the first time it is asked for and keeps it for the
 * rest of the run. The constructor appends the File menu and then the Help menu, so the call order
 * is the order of the menus. Each entry is made by one helper that gives it a name, a text, an
 * optional shortcut and a kind, and hands it to its parent.
 */
#include "app/MainMenu.h"

#include "main/Main.h"

using platform::MenuItem;

namespace {
// Ownership of the item moves to the parent; the returned reference points into the parent's item,
// so callers can append submenu items to it or set its index.
MenuItem& add(MenuItem& parent, const QString& name, const QString& text,
              const QString& shortcut = QString(), MenuItem::Kind kind = MenuItem::Kind::Item)
{
    auto item = std::make_unique<MenuItem>(name, text, kind);
    item->setShortcut(shortcut);
    return parent.append(std::move(item));
}

MenuItem& addMenu(MenuItem& parent, const QString& name, const QString& text)
{
    return add(parent, name, text, QString(), MenuItem::Kind::Menu);
}
} // namespace

MainMenu& MainMenu::instance()
{
    // The pointer is never freed, so the bar stays alive until the process ends and is built once,
    // on the first call.
    static MainMenu* shared = new MainMenu();
    return *shared;
}

MainMenu::MainMenu()
{
    Untitled0();
    Untitled1();
}

void MainMenu::Untitled0()
{
    MenuItem& file = addMenu(*this, QStringLiteral("FileMenu"), Main::Cons_File());
    add(file, QStringLiteral("FileStart"), QStringLiteral("Start"));
    add(file, QStringLiteral("FileStop"), QStringLiteral("Stop"));
    // A separator is an item whose text is "-"; each one gets its own name.
    add(file, QStringLiteral("UntitledSeparator"), QStringLiteral("-"));
    MenuItem& sounds = addMenu(file, QStringLiteral("FileSoundMenu"), Main::Cons_AlarmSound());
    // The sound submenu starts with a single placeholder item at index 0.
    add(sounds, QStringLiteral("FileSoundItem"), QStringLiteral("Untitled")).setIndex(0);
    add(file, QStringLiteral("FileShowSeconds"), Main::Cons_ShowSeconds(), QStringLiteral("Cmd+S"));
    add(file, QStringLiteral("WindowLock"), Main::Cons_LockUnlock(), QStringLiteral("Cmd+L"));
    add(file, QStringLiteral("UntitledSeparator0"), QStringLiteral("-"));
    add(file, QStringLiteral("FileDockIcon"), Main::Cons_ShowDockIcon());
    // The Quit kind, like ApplicationItem below, marks an item the platform layer may treat
    // specially, beyond its place in this menu.
    add(file, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"),
        MenuItem::Kind::Quit);
}

void MainMenu::Untitled1()
{
    MenuItem& help = addMenu(*this, QStringLiteral("HelpMenu"), Main::Cons_Help());
    add(help, QStringLiteral("HelpAbout"), Main::Cons_About(), QString(),
        MenuItem::Kind::ApplicationItem);
    add(help, QStringLiteral("HelpOnWeb"), Main::Cons_WebSite());
    add(help, QStringLiteral("HelpUserGuide"), Main::Cons_HelpItem(), QStringLiteral("Cmd+?"));
    add(help, QStringLiteral("UntitledSeparator1"), QStringLiteral("-"));
    add(help, QStringLiteral("HelpKairex"), QStringLiteral("Vemora Kairex"));
}
