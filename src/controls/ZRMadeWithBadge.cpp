#include "controls/ZRMadeWithBadge.h"

#include "platform/Graphics.h"
#include "platform/System.h"

namespace {
// Base64 of the two 200 x 78 logos: dark artwork for the light appearance,
// light artwork for the dark appearance.
static const char kBadgeLightPng[] =
#include "controls/BadgeLightPng.inc"
;
static const char kBadgeDarkPng[] =
#include "controls/BadgeDarkPng.inc"
;

constexpr platform::Color kPlateLight = platform::Color::rgb(112, 112, 112, 232);
constexpr platform::Color kPlateDark = platform::Color::rgb(152, 152, 152, 232);
} // namespace

ZRMadeWithBadge::ZRMadeWithBadge(platform::Window& window, platform::Control* parent,
                                 const QString& name)
    : platform::Control(window, parent, name)
{
    setBounds(0, 0, kDesignWidth, kDesignHeight);
    setCanTakeFocus(false);
}

void ZRMadeWithBadge::opened()
{
    // A picture that cannot be made ends the open handling there.
    myPic = platform::Picture::fromBase64Png(kBadgeLightPng);
    if (!myPic)
        return;
    myPicINV = platform::Picture::fromBase64Png(kBadgeDarkPng);
}

void ZRMadeWithBadge::paint(platform::Graphics& g)
{
    if (!myPic || !myPicINV)
        return;
    const bool dark = platform::isDarkAppearance();
    const platform::Picture& pic = dark ? *myPicINV : *myPic;
    if (Over) {
        g.setColor(dark ? kPlateDark : kPlateLight);
        g.fillRoundRect(0, 0, g.width(), g.height(), 8, 8);
    }
    g.drawPicture(pic, 0, 0, g.width(), g.height(), 0, 0, pic.pixelWidth(), pic.pixelHeight());
}

void ZRMadeWithBadge::mouseEnter()
{
    if (enabled())
        Over = true;
    invalidate();
}

void ZRMadeWithBadge::mouseExit()
{
    Over = false;
    invalidate();
}

bool ZRMadeWithBadge::mouseDown(int /*x*/, int /*y*/)
{
    Selected = true;
    Over = true;
    invalidate();
    return true;
}

void ZRMadeWithBadge::mouseDrag(int x, int y)
{
    const bool inside = isInside(x, y);
    if (inside && !Selected) {
        Selected = true;
        Over = true;
        invalidate();
    } else if (!inside && Selected) {
        Selected = false;
        Over = false;
        invalidate();
    }
}

void ZRMadeWithBadge::mouseUp(int x, int y)
{
    if (isInside(x, y)) {
        Selected = false;
        Over = false;
        invalidate();
        emit Action();
        return;
    }
    // A release outside with no drag before it (the pointer jumped out
    // between two events) must not leave the plate and the press standing.
    if (Selected || Over) {
        Selected = false;
        Over = false;
        invalidate();
    }
}
