#include "app/App.h"
#include "platform/StandardStreams.h"

#include <cstdio>

int main(int argc, char** argv)
{
    platform::secureStandardStreams();
    // Without a display a QApplication aborts; say why in one line instead.
    if (const QString missing = platform::Application::missingDisplay(); !missing.isEmpty()) {
        std::fprintf(stderr, "zrtimer: %s\n", qPrintable(missing));
        return 1;
    }
    App app(argc, argv);
    return app.run(App::openMainWindow);
}
