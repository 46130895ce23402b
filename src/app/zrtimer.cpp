#include "app/App.h"
#include "platform/StandardStreams.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    platform::secureStandardStreams();
    // Without a display a QApplication aborts; say why in one line instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("zrtimer: no display to open the window on (set DISPLAY)\n", stderr);
        return 1;
    }
    App app(argc, argv);
    return app.run(App::openMainWindow);
}
