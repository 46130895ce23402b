// Draws every picture ZR Timer ships, so the artwork is reproducible from
// source. Usage: zr-artwork <repository root>

#include "Canvas.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Fonts need a GUI application even when nothing is shown.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zr-artwork <repository root>\n");
        return 2;
    }

    try {
        const QDir root(args.at(1));
        for (const char* dir : {"resources/Pictures", "src/app", "src/controls", "src/dock"}) {
            if (!root.mkpath(QString::fromLatin1(dir)))
                throw std::runtime_error(std::string("cannot create ") + dir);
        }
        art::requireFonts();
        art::writeIcons(root.filePath(QStringLiteral("resources/Pictures")));
        art::writeIllustrations(root.filePath(QStringLiteral("resources/Pictures")));
        art::writeEmbedded(root.absolutePath());
        art::writeThemeIcons(root.filePath(QStringLiteral("desktop/icons/hicolor")),
                             QStringLiteral("com.vemorasoftware.zrtimer"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zr-artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
