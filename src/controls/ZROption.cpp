/*
 * Paints its template picture with ZRDrawIcon in a colour chosen from its state, and turns pointer
 * events into that state and into signals for its owner. opened has to run before paint shows an
 * icon, since it moves the backdrop picture into myPic. The hover and press flags pick the tint,
 * and a release inside flips IsON, which swaps in myPicON.
 */
#include "controls/ZROption.h"
#include "controls/PressTracking.h"
#include "controls/ZRGlobale.h"

#include <algorithm>

using platform::Color;

namespace {
constexpr int kDesignSize = 16;
// Subtracted from each channel for the idle tint: through darkened, 255 becomes 223 and 20 becomes
// 0.
constexpr int kIdleDarkening = 32;

// A channel lowered for the idle tint: a dark colour's channel stops at 0
// rather than going negative and wrapping around.
int darkened(int channel)
{
    return std::max(0, channel - kIdleDarkening);
}
} // namespace

ZROption::ZROption(platform::Window& window, platform::Control* parent, const QString& name)
    : platform::Control(window, parent, name)
{
    setBounds(left(), top(), kDesignSize, kDesignSize);
}

void ZROption::setIsActive(bool value)
{
    mIsActive = value;
    invalidate();
}

void ZROption::setControlColor(Color value)
{
    mControlColor = value;
    invalidate();
}

Color ZROption::tint() const
{
    if (mIsActive)
        return ActiveColor;
    if (mDown || mOver)
        return mControlColor;
    return Color::rgb(darkened(mControlColor.red), darkened(mControlColor.green),
                      darkened(mControlColor.blue), 0);
}

void ZROption::paint(platform::Graphics& g)
{
    if (!visible())
        return;
    const platform::PicturePtr& pic = IsON && myPicON ? myPicON : myPic;
    g.setColor(tint());
    ZRGlobale::ZRDrawIcon(g, pic, 0, 0);
}

void ZROption::mouseEnter()
{
    mOver = true;
    invalidate();
    emit MouseEnter();
}

void ZROption::mouseExit()
{
    mOver = false;
    invalidate();
    emit MouseExit();
}

bool ZROption::mouseDown(int x, int y)
{
    mDown = true;
    emit MouseDown(x, y);
    invalidate();
    return true; // every press is claimed, whatever the owner answered
}

void ZROption::mouseUp(int x, int y)
{
    if (isInside(x, y)) {
        // Only a release inside toggles and raises Action; mDown is cleared either way.
        IsON = !IsON;
        emit Action();
    }
    mDown = false;
    invalidate();
}

void ZROption::mouseDrag(int x, int y)
{
    if (followPressedPointer(mOver, mDown, isInside(x, y)))
        invalidate();
}

void ZROption::opened()
{
    myPic = backdrop();
    // The picture now lives only in myPic, where paint tints it.
    setBackdrop(nullptr);
    if (!myPicON)
        myPicON = myPic;
}
