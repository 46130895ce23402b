/*
 * Draws and handles the round Start/Stop button. mSize, the drawn diameter, is set through setSize
 * and becomes the full 64 when the button opens. paint centres a disc of that diameter in the
 * 64-point box and adds the play or stop symbol only at full size, then lays veils for press and
 * hover on top. The mouse handlers keep MouseOver and MouseDown current; a release inside flips
 * IsStarted and raises Start or Stop.
 */
#include "controls/ZRButtonSS.h"
#include "controls/PressTracking.h"

#include <QPointF>
#include <algorithm>

using platform::Color;

namespace {
constexpr int kFullSize = 64;
constexpr Color kRing = Color::rgb(255, 255, 255, 32);
constexpr Color kDisabledDisc = Color::rgb(195, 195, 195);
constexpr Color kStartedDisc = Color::rgb(210, 65, 62);
constexpr Color kIdleDisc = Color::rgb(95, 202, 56);
constexpr Color kSymbol = Color::rgb(255, 255, 255);
constexpr Color kPressVeil = Color::rgb(16, 16, 16, 164);
constexpr Color kHoverVeil = Color::rgb(16, 16, 16, 232);
} // namespace

ZRButtonSS::ZRButtonSS(platform::Window& window, platform::Control* parent, const QString& name)
    : platform::Control(window, parent, name)
{
    // Keeps the current position and makes the box 64 by 64.
    setBounds(left(), top(), kFullSize, kFullSize);
}

void ZRButtonSS::setSize(int value)
{
    // With a width of 64, a value of 80 becomes 64 and a value of -5 becomes 0.
    mSize = std::max(0, std::min(width(), value));
    invalidate();
}

void ZRButtonSS::paint(platform::Graphics& g)
{
    const double W = g.width();
    const double H = g.height();
    const int s = mSize;
    // Below a diameter of 10 nothing is drawn, not even the ring.
    if (s < 10)
        return;

    if (!enabled()) {
        g.setColor(kRing);
        g.fillOval(0, 0, W, H);
        g.setColor(kDisabledDisc);
        g.fillOval(2, 2, W - 4, H - 4);
        return;
    }

    const int c = int(W / 2);
    // A diameter of 40 gives an offset of 12, so the disc spans 12 to 52; a diameter of 41 gives
    // 11.
    const int o = (kFullSize - s) / 2; // truncated toward zero

    g.setColor(kRing);
    g.fillOval(o, o, s, s);
    g.setColor(IsStarted ? kStartedDisc : kIdleDisc);
    g.fillOval(o + 2, o + 2, s - 4, s - 4);

    if (s == kFullSize) {
        g.setColor(kSymbol);
        if (IsStarted) {
            g.fillRoundRect(c - 10, c - 10, 20, 20, 6, 6);
        } else {
            // The play triangle is drawn around the centre c (32 at full width), with its tip at c
            // + 10 and slightly cut corners.
            g.fillPolygon({QPointF(c - 6, c - 10), QPointF(c - 5, c - 11), QPointF(c - 4, c - 11),
                           QPointF(c + 10, c - 1), QPointF(c + 10, c + 1), QPointF(c - 4, c + 11),
                           QPointF(c - 5, c + 11), QPointF(c - 6, c + 10)});
        }
    }

    // The press veil covers the whole box and the hover veil sits 2 points inside it; while both
    // flags are set, both are drawn.
    if (MouseDown) {
        g.setColor(kPressVeil);
        g.fillOval(0, 0, W, H);
    }
    if (MouseOver) {
        g.setColor(kHoverVeil);
        g.fillOval(2, 2, W - 4, H - 4);
    }
}

bool ZRButtonSS::mouseWheel(int, int, int, int)
{
    return false;
}

void ZRButtonSS::mouseEnter()
{
    MouseOver = true;
    invalidate();
    emit MouseEnter();
}

void ZRButtonSS::mouseExit()
{
    MouseOver = false;
    invalidate();
    emit MouseExit();
}

bool ZRButtonSS::mouseDown(int, int)
{
    // Presses are refused while the button is drawn smaller than full size.
    if (mSize != kFullSize)
        return false;
    MouseDown = true;
    invalidate();
    return true;
}

void ZRButtonSS::mouseUp(int x, int y)
{
    // A release outside the button leaves IsStarted unchanged and only clears the pressed look.
    if (isInside(x, y)) {
        IsStarted = !IsStarted;
        if (IsStarted)
            emit Start();
        else
            emit Stop();
    }
    MouseDown = false;
    invalidate();
}

void ZRButtonSS::mouseMove(int, int)
{
}

void ZRButtonSS::mouseDrag(int x, int y)
{
    // During a drag, the hover and pressed looks both follow whether the pointer is inside, and a
    // redraw is asked for only when one of them changes.
    if (followPressedPointer(MouseOver, MouseDown, isInside(x, y)))
        invalidate();
}

void ZRButtonSS::opened()
{
    setSize(kFullSize);
}
