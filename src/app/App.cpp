/*
 * Sets up the program's application object: its names and menu bar at construction, then, once
 * opened, the bundle version, the per-user data folder and the shared pictures, with each step
 * going on even when the one before found nothing. Opening the main window hands the application
 * icon over after the window's first frame. Activation and deactivation invalidate every window so
 * that each repaints. A new launch is passed to the existing main window as a command line, and is
 * refused while no main window exists.
 */
#include "app/App.h"

#include "app/MainMenu.h"
#include "controls/ZRGlobale.h"
#include "app/NamedPictures.h"
#include "main/Main.h"
#include "platform/Bundle.h"
#include "platform/DockTile.h"
#include "platform/Window.h"

#include <QDir>

namespace {
const char kBackgroundPng[] =
#include "app/BackgroundPng.inc"
    ;
} // namespace

App::App(int& argc, char** argv) : platform::Application(argc, argv)
{
    setLongVersion(QStringLiteral(ZR_VERSION));
    setDisplayName(QStringLiteral("ZR Timer"));
    setDesktopEntry(QStringLiteral("com.vemorasoftware.zrtimer"));
    setMenuBar(&MainMenu::instance());
}

App::~App() = default;

App* App::instance()
{
    return static_cast<App*>(platform::Application::instance());
}

// Each level is made only when missing; the result of mkdir is not checked, because the cd that
// follows fails when the folder is still absent, and that failure gives the empty text.
QString findOrMakeDataFolder(const QString& applicationDataFolder)
{
    if (applicationDataFolder.isEmpty() || !QDir(applicationDataFolder).exists())
        return QString();
    QDir base(applicationDataFolder);
    const QString vendor = QStringLiteral("VemoraSoftware");
    if (!base.exists(vendor))
        base.mkdir(vendor);
    if (!base.cd(vendor))
        return QString();
    const QString timer = QStringLiteral("Timer");
    if (!base.exists(timer))
        base.mkdir(timer);
    return base.cd(timer) ? base.absolutePath() : QString();
}

void App::opened()
{
    setQuitOnLastWindowClosed(true);
    // Each step stands on its own: a missing bundle or data folder must not
    // leave the main window without its background pictures.
    ZRVersion = std::make_unique<ZRBundleVersion>(platform::Bundle::contentsFolder());
    // AppPath stays empty when the folder cannot be found or made, so anything that uses it must
    // accept an empty path.
    AppPath = findOrMakeDataFolder(applicationDataFolder());
    makeSharedPictures();
}

void App::openMainWindow()
{
    Main::instance().afterNextFrame([] { platform::DockTile::setApplicationIcon(AppIcon()); });
}

void App::makeSharedPictures()
{
    // Both shared pictures go into ZRGlobale; the label plate is drawn in code, so it needs no
    // bundle file.
    ZRGlobale::BlurMask = platform::Picture::fromBase64Png(kBackgroundPng);
    ZRGlobale::LabelMask = SubLabelMask();
}

bool App::unhandledException()
{
    return true;
}

void App::activated()
{
    UpdateWindows();
}

void App::deactivated()
{
    UpdateWindows();
}

// Without a main window the program is closing: a new one would read the
// settings it is writing, so the launch runs alone.
bool App::reopenable() const
{
    return Main::existing() != nullptr;
}

void App::reopened(const QString& commandLine)
{
    if (Main* main = Main::existing())
        main->SubReopen(commandLine);
}

void App::UpdateWindows()
{
    // With no windows the loop does not run; a null window at some index is skipped rather than
    // ending the loop.
    for (int i = 0; i <= windowCount() - 1; ++i) {
        if (platform::Window* window = this->window(i))
            window->invalidate();
    }
}

platform::PicturePtr App::SubLabelMask()
{
    using platform::Color;
    // The plate is plain white; the mask's shades decide how it shows: 212 grey overall, 192 grey
    // along rows 0, 1, 30 and 31 of the 168 by 32 plate, and white from an oval starting at x =
    // 132, which is 72 wide and so runs past the right edge, leaving only its curved left side.
    auto plate = std::make_shared<platform::Picture>(168, 32, platform::Picture::Ground::White);
    const int w = plate->pixelWidth();
    const int h = plate->pixelHeight();
    {
        auto g = plate->graphics();
        g->setColor(Color::rgb(255, 255, 255));
        g->fillRect(0, 0, w, h);
    }
    platform::Picture mask(w, h, platform::Picture::Ground::White);
    {
        auto g = mask.graphics();
        g->setColor(Color::rgb(212, 212, 212));
        g->fillRect(0, 0, w, h);
        g->setColor(Color::rgb(192, 192, 192));
        for (int y : {0, 1, h - 2, h - 1})
            g->drawLine(0, y, w, y);
        g->setColor(Color::rgb(255, 255, 255));
        g->fillOval(w - 36, -2, 72, 72);
    }
    plate->applyMask(mask);
    return plate;
}
