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

// The tile the desktop was last given, while it takes the application
// icon's place; null otherwise.
QImage& tileShown()
{
    static QImage shown;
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
    if (tileShown().isNull())
        reset();
}

void reset()
{
    x11::cancelShownWindowsIcon();
    tileShown() = QImage();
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
    // A redraw that changed nothing (the one at a pause) would cost the
    // scaling and the trip to the display server for the same pixels.
    if (!hasDesktop() || tile().image() == tileShown())
        return;
    // A copy: shared, the tile's pixels would be made anew at the next redraw,
    // and with them the engine Qt keeps for painting on them.
    tileShown() = tile().image().copy();
    const std::vector<QImage> shown = atSizes(tileShown(), kShownSizes);
    if (!x11::setShownWindowsIcon(shown))
        handOver(shown);
}

} // namespace platform::DockTile
