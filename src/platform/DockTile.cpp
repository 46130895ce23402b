#include "DockTile.h"

#include "X11.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <span>
#include <vector>

namespace platform::DockTile {
namespace {
// The application icon, kept at the sizes it is shown at.
std::vector<QImage>& applicationIcon()
{
    static std::vector<QImage> icon;
    return icon;
}

// Whether the tile has taken the application icon's place.
bool& tileShown()
{
    static bool shown = false;
    return shown;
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

// The desktop gets only the few sizes it shows: a larger picture would
// travel to the display server, and on to the window manager, in full.
std::vector<QImage> atSizes(const QImage& picture, std::span<const int> sizes)
{
    std::vector<QImage> pictures;
    for (const int size : sizes)
        pictures.push_back(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return pictures;
}

void handOver(const std::vector<QImage>& sizes)
{
    QIcon icon;
    for (const QImage& image : sizes)
        icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
}
} // namespace

void setApplicationIcon(const PicturePtr& icon)
{
    applicationIcon() = icon ? atSizes(icon->image(), kApplicationIconSizes) : std::vector<QImage>();
    // A tile shown meanwhile keeps its place until the next reset.
    if (!tileShown())
        reset();
}

void reset()
{
    x11::cancelShownWindowsIcon();
    tileShown() = false;
    if (!applicationIcon().empty() && hasDesktop())
        handOver(applicationIcon());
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
    tileShown() = true;
    const std::vector<QImage> shown = atSizes(tile().image(), kShownSizes);
    if (!x11::setShownWindowsIcon(shown))
        handOver(shown);
}

} // namespace platform::DockTile
