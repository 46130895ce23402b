#include "app/App.h"
#include "platform/GivenSessionBus.h"
#include "platform/QuitSignals.h"
#include "platform/StandardStreams.h"

#include <cstdio>

int main(int argc, char** argv)
{
    platform::secureStandardStreams();
    // Before any thread: it changes the environment for a moment.
    platform::keepToGivenSessionBus();
    // Before anything that takes a while (the display, Qt's plugins, the
    // bus): a quit signal from now on ends the start at once, with status 0,
    // and once the window is open quits as the Quit item does.
    platform::catchQuitSignals();
    // Without a display a QApplication aborts; say why in one line instead.
    if (const QString missing = platform::Application::missingDisplay(argc, argv); !missing.isEmpty()) {
        std::fprintf(stderr, "zrtimer: %s\n", qPrintable(missing));
        return 1;
    }
    App app(argc, argv);
    return app.run(App::openMainWindow);
}
