#include "controls/ZRValueScroll.h"

#include "platform/System.h"

#include <cmath>
#include <limits>

namespace {

static const char kDrumPng[] =
#include "controls/DrumPng.inc"
    ;

const platform::Color kTextColor = platform::Color::rgb(32, 32, 32);

// Arithmetic on positions is done wide and brought back to qint64 at its
// limits: no sum or product of two qint64 (or of an int and a qint64)
// overflows 128 bits.
using Wide = __int128;

qint64 saturate(Wide v)
{
    constexpr qint64 hi = std::numeric_limits<qint64>::max();
    constexpr qint64 lo = std::numeric_limits<qint64>::min();
    if (v > Wide(hi))
        return hi;
    if (v < Wide(lo))
        return lo;
    return qint64(v);
}

// Division rounded toward minus infinity (Floor) and plus infinity (Ceil).
Wide floorDiv(Wide a, Wide b)
{
    Wide q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0)))
        --q;
    return q;
}

Wide ceilDiv(Wide a, Wide b)
{
    Wide q = a / b;
    if (a % b != 0 && ((a < 0) == (b < 0)))
        ++q;
    return q;
}

// Whether text of this size on this baseline lies wholly above or below a
// drum of this height, whatever the font: no glyph reaches more than a
// quarter above its size over the baseline, nor half its size below, and its
// edges' shading a pixel further. Such a row shows nothing, and its size
// would cost a font of its own.
bool outsideDrum(double baseline, double size, double height)
{
    return baseline + size / 2 + 1 <= 0 || baseline - size * 1.25 - 1 >= height;
}

} // namespace

ZRValueScroll::ZRValueScroll(platform::Window& window, platform::Control* parent, const QString& name)
    : platform::Control(window, parent, name),
      TimerAdjust(new platform::Timer(this, 50, platform::Timer::Single)),
      TimerScroll(new platform::Timer(this, 10, platform::Timer::Off)),
      TimerCheckDevice(new platform::Timer(this, 200, platform::Timer::Single))
{
    setWidth(40);
    setHeight(80);
    setCanTakeFocus(false);
    connect(TimerAdjust, &platform::Timer::action, this, &ZRValueScroll::adjustFired);
    connect(TimerScroll, &platform::Timer::action, this, &ZRValueScroll::scrollTick);
    connect(TimerCheckDevice, &platform::Timer::action, this, &ZRValueScroll::checkDeviceFired);
}

ZRValueScroll::~ZRValueScroll() = default;

// ---- Methods --------------------------------------------------------------

void ZRValueScroll::Reset()
{
    scrollValue = -6;
    TimerAdjust->reset();
}

void ZRValueScroll::Set(qint64 v)
{
    scrollValue = saturate(Wide(v) * 20);
    emit ValueChanged(Value());
    invalidate();
}

qint64 ZRValueScroll::Value() const
{
    return qint64(floorDiv(scrollValue, 20));
}

// ---- Input ----------------------------------------------------------------

void ZRValueScroll::clampScroll()
{
    const qint64 top = saturate(Wide(maxValue) * 20);
    if (scrollValue > top)
        scrollValue = top;
    if (scrollValue < 0)
        scrollValue = 0;
}

bool ZRValueScroll::mouseDown(int /*x*/, int y)
{
    mDownPos = y;
    const Wide c = ceilDiv(scrollValue, 20);
    Wide row = c;
    if (y >= 0 && y <= 13)
        row = c - 2;
    else if (y >= 14 && y <= 28)
        row = c - 1;
    else if (y >= 29 && y <= 52)
        row = c;
    else if (y >= 53 && y <= 65)
        row = c + 1;
    else if (y >= 66 && y <= 80)
        row = c + 2;
    scrollValue = saturate(row * 20);
    clampScroll();
    emit ValueChanged(Value());
    invalidate();
    return true;
}

void ZRValueScroll::mouseDrag(int /*x*/, int y)
{
    scrollValue = saturate(Wide(scrollValue) + mDownPos - y);
    clampScroll();
    emit ValueChanged(Value());
    mDownPos = y;
    TimerAdjust->reset();
    invalidate();
}

void ZRValueScroll::mouseEnter()
{
    emit MoveByBackground(false);
}

void ZRValueScroll::mouseExit()
{
    emit MoveByBackground(true);
}

void ZRValueScroll::mouseUp(int /*x*/, int /*y*/)
{
}

bool ZRValueScroll::mouseWheel(int /*x*/, int /*y*/, int /*dx*/, int dy)
{
    if (checkDeviceType) {
        isTrackPad = false;
        checkDeviceType = false;
    } else if (dy == 0 || dy > 12) {
        isTrackPad = true;
    }

    if (isTrackPad) {
        if (platform::shiftKeyDown()) {
            // scrollValue + dy x 2.5, truncated toward zero, kept exact in halves.
            scrollValue = saturate((Wide(scrollValue) * 2 + Wide(dy) * 5) / 2);
        }
        scrollValue = saturate(Wide(scrollValue) + Wide(dy) * scrollSpeed);
    } else {
        Wide onRow = ceilDiv(scrollValue, 20) * 20;
        if (dy < 0)
            onRow -= 20;
        else if (dy > 0)
            onRow += 20;
        scrollValue = saturate(onRow);
    }

    clampScroll();
    emit ValueChanged(Value());
    TimerAdjust->reset();
    invalidate();
    TimerCheckDevice->reset();
    return false;
}

// ---- Timers ---------------------------------------------------------------

void ZRValueScroll::adjustFired()
{
    // 20 x ((scrollValue + 10) / 20 truncated toward zero).
    const Wide nearest = ((Wide(scrollValue) + 10) / 20) * 20;
    if (Wide(scrollValue) != nearest)
        TimerScroll->setMode(platform::Timer::Multiple);
}

void ZRValueScroll::scrollTick()
{
    const Wide k = floorDiv(Wide(scrollValue) + 10, 20);
    const Wide t = 20 * k;
    if (scrollValue < t) {
        ++scrollValue;
        invalidate();
    } else if (scrollValue > t) {
        --scrollValue;
        invalidate();
    }
    if (scrollValue == t) {
        TimerScroll->setMode(platform::Timer::Off);
        emit ValueChanged(qint64(k));
    }
}

void ZRValueScroll::checkDeviceFired()
{
    checkDeviceType = true;
}

// ---- Open and paint -------------------------------------------------------

void ZRValueScroll::opened()
{
    // The three pickers share one drum: it is decoded once.
    static const platform::PicturePtr drum = platform::Picture::fromBase64Png(kDrumPng);
    PicScroll = drum;
    isTrackPad = true;
}

void ZRValueScroll::paint(platform::Graphics& g)
{
    emit PaintBackground(g);

    const double W = g.width();
    const double H = g.height();
    if (PicScroll)
        g.drawPicture(*PicScroll, 0, 0, W, H, 0, 0, PicScroll->pixelWidth(), PicScroll->pixelHeight());

    g.setColor(kTextColor);
    g.setFontName(QStringLiteral("System"));

    const Wide s = scrollValue;
    Wide last = -2;
    for (double y = -20; y <= g.height() + 20; y += 1) {
        const Wide r = floorDiv(Wide(std::floor(y)) + s, 20) - 2;
        if (r == last)
            continue;
        last = r;
        if (r == -1) {
            const float size = float(10 - std::fabs(H / 2 - y) / 8);
            if (size < 1 || outsideDrum(y, size, H))
                continue; // too small to draw, or out of sight
            g.setBold(false);
            g.setTextSize(size);
            g.drawText(Header, (W - g.textWidth(Header)) / 2, y);
        } else if (r >= 0 && r <= maxValue) {
            const float size = float(TextSize - std::fabs(H / 2 - y) / 5);
            const double n = (H / 2 - y - 4) / 30;
            const double baseline = y + 4 + 2 * n * n * n;
            if (size < 1 || outsideDrum(baseline, size, H))
                continue; // too small to draw, or out of sight
            g.setBold(TextBold);
            g.setTextSize(size);
            const QString text = QString::number(qint64(r)).rightJustified(2, QLatin1Char('0'));
            g.drawText(text, (W - g.textWidth(text)) / 2, baseline);
        }
    }

    if (PicScroll) {
        const int pw = PicScroll->pixelWidth();
        const int ph = PicScroll->pixelHeight();
        g.drawPicture(*PicScroll, 0, 0, W, 26, 0, 0, pw, 52);
        g.drawPicture(*PicScroll, 0, H - 30, W, 30, 0, ph - 60, pw, 60);
    }
}
