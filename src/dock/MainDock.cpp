// The dock tile: while a countdown is started, the remaining time on a clock
// face, with the elapsed share as an orange sector in the margin around it.
#include "main/Main.h"

#include "controls/ZRButtonSS.h"
#include "controls/ZRGlobale.h"
#include "dock/DockTileDrawing.h"
#include "platform/DockTile.h"

#include <optional>

using platform::Color;
using platform::Graphics;
using platform::Picture;
using platform::PicturePtr;

namespace {
const char kDockOverlayPng[] =
#include "dock/DockOverlayPng.inc"
    ;

// The tile is laid out on 1024 points; its pixels are those of the tile's
// drawing context, so that a redraw once a second stays cheap.
constexpr int kTilePoints = 1024;
constexpr double kCornerArc = 265;
constexpr double kRotation = 4.71238898038469;
const Color kElapsed = Color::rgb(255, 128, 0);

PicturePtr tilePicture()
{
    const int pixels = platform::DockTile::kDrawnSize;
    auto picture = std::make_shared<Picture>(pixels, pixels);
    picture->setResolution(72.0 * pixels / kTilePoints);
    return picture;
}

// The clock face, scaled once from the embedded picture; empty when it does
// not decode.
PicturePtr clockFace()
{
    PicturePtr face = tilePicture();
    if (const PicturePtr decoded = Picture::fromBase64Png(kDockOverlayPng)) {
        face->graphics()->drawPicture(*decoded, 0, 0, kTilePoints, kTilePoints, 0, 0,
                                      decoded->pixelWidth(), decoded->pixelHeight());
    }
    return face;
}

// What the tile shows under its seconds figure. It changes far less often
// than the seconds do: the sector moves by whole degrees (once every ten
// seconds of an hour's countdown), the hours and minutes once a minute, the
// base with the appearance.
struct Underlay {
    Color base;
    double sweep;
    PicturePtr face; // held, so that a later face cannot come at its address
    QString hoursMinutes;

    bool operator==(const Underlay&) const = default;
};

// The base in the appearance's grey, the elapsed sector clipped to it, so that
// it never shows outside, the clock face over them and the hours and minutes.
void drawUnderlay(Main& main, Graphics& g, const Underlay& underlay)
{
    const double w = g.width();
    const double h = g.height();
    g.clearRect(0, 0, w, h);
    g.setColor(underlay.base);
    g.fillRoundRect(0, 0, w, h, kCornerArc, kCornerArc);
    {
        auto clipped = g.clipRoundRect(0, 0, w, h, kCornerArc, kCornerArc);
        clipped->setColor(kElapsed);
        main.SubElapsedTime(*clipped);
    }
    g.drawPicture(*underlay.face, 0, 0);
    drawTileHoursMinutes(g, underlay.hoursMinutes);
}

// The picture under the seconds, kept from one redraw to the next while what
// it shows stays the same: a second then costs its copy and the seconds.
const Picture& keptUnderlay(Main& main, const Underlay& underlay)
{
    static const PicturePtr picture = tilePicture();
    static std::optional<Underlay> shown;
    if (shown != underlay) {
        drawUnderlay(main, *picture->graphics(), underlay);
        shown = underlay;
    }
    return *picture;
}
} // namespace

void Main::SubDockIcon()
{
    if (!ZRButtonStart->IsStarted || !ShowDockIcon || !platform::DockTile::exists())
        return;
    if (!DockIcon || !DockMask) {
        DockIcon = tilePicture();
        DockMask = clockFace();
    }
    // The window's own figure: truncating the time left would put the tile a
    // second behind the window, whose ticks come just after each whole second.
    const qint64 secondsLeft = wholeSecondsLeft();
    const Underlay underlay{ZRGlobale::ZRmaskColor(), elapsedSweep(StartTime, StopTime, IsTime), DockMask,
                            tileHoursMinutes(secondsLeft)};
    // The seconds go over a copy of the picture under them.
    DockIcon->copyFrom(keptUnderlay(*this, underlay));
    drawTileSeconds(*DockIcon->graphics(), secondsLeft);
    {
        auto tile = platform::DockTile::graphics();
        tile->drawPicture(*DockIcon, 0, 0, tile->width(), tile->height(), 0, 0, DockIcon->pixelWidth(),
                          DockIcon->pixelHeight());
    }
    platform::DockTile::update();
}

void Main::SubElapsedTime(platform::Graphics& g)
{
    const double W = g.width();
    const double H = g.height();
    g.fillArc(double(qint64(W / 2)), double(qint64(H / 2)), 2 * W, 2 * H, kRotation, 0,
              elapsedSweep(StartTime, StopTime, IsTime));
}
