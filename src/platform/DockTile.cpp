#include "DockTile.h"

#include "X11.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstring>
#include <numeric>
#include <span>
#include <vector>

namespace platform::DockTile {
namespace {
// The tile last handed over is compared at its first size.
static_assert(kShownSizes[0] == kDrawnSize);

// The application icon, kept at the sizes it is shown at.
std::vector<QImage>& applicationIcon()
{
    static std::vector<QImage> icon;
    return icon;
}

// The tile the desktop was last given, at the shown sizes, while it takes
// the application icon's place; empty otherwise.
std::vector<QImage>& tileShown()
{
    static std::vector<QImage> shown;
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

// The rows [top, bottom) outside which two pictures of one size are the same.
struct Rows {
    int top;
    int bottom;

    bool empty() const { return top >= bottom; }
};

Rows differingRows(const QImage& a, const QImage& b)
{
    Rows rows{0, a.height()};
    if (a.size() != b.size() || a.format() != b.format())
        return rows;
    const auto same = [&](int y) {
        return std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.bytesPerLine())) == 0;
    };
    while (!rows.empty() && same(rows.top))
        ++rows.top;
    while (!rows.empty() && same(rows.bottom - 1))
        --rows.bottom;
    return rows;
}

// Scales the rows of the drawn tile into the picture of it at its size once
// more. A band of whole blocks of rows (three of 48 rows to two of 32) scales
// by itself to the pixels that scaling the whole tile gives there: a second
// that changes only the figures' rows scales only those.
void rescaleRows(const QImage& drawn, QImage& picture, Rows rows)
{
    const int common = std::gcd(drawn.height(), picture.height());
    const int from = drawn.height() / common;
    const int to = picture.height() / common;
    const int first = rows.top / from;
    const int last = (rows.bottom + from - 1) / from;
    const QImage band = drawn.copy(0, first * from, drawn.width(), (last - first) * from)
                            .scaled(picture.width(), (last - first) * to, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    for (int y = 0; y < band.height(); ++y)
        std::memcpy(picture.scanLine(first * to + y), band.constScanLine(y), size_t(band.bytesPerLine()));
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
    if (tileShown().empty())
        reset();
}

void reset()
{
    x11::cancelShownWindowsIcon();
    tileShown().clear();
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

// Only the rows that changed since the last hand-over are scaled again; a
// redraw that changed nothing (the one at a pause) is not handed over.
void update()
{
    if (!hasDesktop())
        return;
    const QImage& drawn = tile().image();
    std::vector<QImage>& shown = tileShown();
    if (shown.empty()) {
        // A copy: shared, the tile's pixels would be made anew at the next
        // redraw, and with them the engine Qt keeps for painting on them.
        shown = atSizes(drawn.copy(), kShownSizes);
    } else {
        const Rows changed = differingRows(drawn, shown.front());
        if (changed.empty())
            return;
        for (QImage& picture : shown)
            rescaleRows(drawn, picture, changed);
    }
    if (!x11::setShownWindowsIcon(shown))
        handOver(shown);
}

} // namespace platform::DockTile
