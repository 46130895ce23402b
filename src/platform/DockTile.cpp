#include "DockTile.h"

#include "X11.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace platform::DockTile {
namespace {
PicturePtr& applicationIcon()
{
    static PicturePtr icon;
    return icon;
}

Picture& tile()
{
    static Picture picture(kDrawnSize, kDrawnSize);
    return picture;
}

bool hasDesktop()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

void setApplicationIcon(const PicturePtr& icon)
{
    applicationIcon() = icon;
    reset();
}

void reset()
{
    x11::cancelShownWindowsIcon();
    if (applicationIcon() && hasDesktop())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(applicationIcon()->image())));
}

bool exists()
{
    return hasDesktop();
}

std::unique_ptr<Graphics> graphics()
{
    auto g = tile().graphics();
    g->clearRect(0, 0, g->width(), g->height());
    return g;
}

void update()
{
    if (!hasDesktop())
        return;
    const QImage& drawn = tile().image();
    std::vector<QImage> shown;
    for (const int size : kShownSizes)
        shown.push_back(drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (x11::setShownWindowsIcon(shown))
        return;
    QIcon icon;
    for (const QImage& picture : shown)
        icon.addPixmap(QPixmap::fromImage(picture));
    QApplication::setWindowIcon(icon);
}

} // namespace platform::DockTile
