/*
 * Turns a countdown's times into the dock tile's elapsed-sector angle and figure texts, and draws
 * those texts in bold Verdana on the 1024-point tile. tileHoursMinutes and drawTileHoursMinutes
 * make the upper line, and drawTileSeconds makes the seconds figure; both split the seconds left
 * the same way through timeLeft.
 */
#include "dock/DockTileDrawing.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Graphics;

namespace {
constexpr double kPi = 3.141592653589793;
// Just under a full turn, so that a full sector still has its two edges.
constexpr double kSweepCap = 6.283185207179586;

const Color kFigures = Color::rgb(64, 64, 64);

struct Line {
    double size;
    double baseline;
};
// Font size and baseline in tile points: kAlone for a figure shown on its own, the other two for
// the two-line layout.
constexpr Line kAlone{352, 640};
constexpr Line kHoursMinutes{162, 512};
constexpr Line kSecondsBelow{192, 720};

qint64 whole(double value)
{
    return qint64(std::trunc(value));
}

QString twoOrMoreDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

void drawCentred(Graphics& g, const QString& text, qint64 cx, double baseline)
{
    // The left edge is the centre less half the truncated width, truncated again: at cx 512, a
    // text 301 wide starts at 361.
    g.drawText(text, double(whole(double(cx) - double(whole(g.textWidth(text))) / 2)), baseline);
}

struct TimeLeft {
    qint64 d;
    qint64 h;
    qint64 m;
    qint64 s;
};

// A negative count gives zero parts; 3725 gives 1 hour, 2 minutes and 5 seconds.
TimeLeft timeLeft(qint64 secondsLeft)
{
    const qint64 d = secondsLeft;
    const qint64 h = d < 0 ? 0 : d / 3600;
    const qint64 m = d < 0 ? 0 : (d - 3600 * h) / 60;
    const qint64 s = d < 0 ? 0 : d - 3600 * h - 60 * m;
    return {d, h, m, s};
}

void useFiguresFont(Graphics& g, double size)
{
    g.setFontName(QStringLiteral("Verdana"));
    g.setBold(true);
    g.setColor(kFigures);
    g.setTextSize(size);
}

qint64 centre(const Graphics& g)
{
    return whole(g.width() / 2);
}

// One digit centred; two in two "0"-wide cells meeting at cx.
void drawSeconds(Graphics& g, qint64 s, qint64 cx, Line line)
{
    useFiguresFont(g, line.size);
    if (s < 10) {
        drawCentred(g, QString::number(s), cx, line.baseline);
        return;
    }
    const QString digits = QString::number(s);
    const qint64 cw = whole(g.textWidth(QStringLiteral("0")));
    const qint64 w1 = whole(g.textWidth(digits.left(1)));
    const qint64 w2 = whole(g.textWidth(digits.mid(1, 1)));
    g.drawText(digits.left(1), double(whole(double(cx - cw) + double(cw - w1) / 2)), line.baseline);
    g.drawText(digits.mid(1, 1), double(whole(double(cx) + double(cw - w2) / 2)), line.baseline);
}
} // namespace

double elapsedSweep(double startTime, double stopTime, double isTime)
{
    const double span = stopTime - startTime;
    if (span <= 0)
        return kSweepCap;
    // Example: start 0, stop 3600 and now 900 leave 2700 seconds at 10 a degree, so 270, giving 90
    // degrees. Past the stop the count exceeds 360 and is clamped to the cap; before the start it
    // is negative and clamped to 0.
    const double degrees = std::trunc(360 - (stopTime - isTime) / (span / 360));
    return std::clamp(degrees * kPi / 180, 0.0, kSweepCap);
}

QString tileHoursMinutes(qint64 secondsLeft)
{
    const TimeLeft left = timeLeft(secondsLeft);
    // Empty when no whole minute is left, negative counts included, so the upper line is then
    // skipped.
    if (left.h == 0 && left.m == 0)
        return QString();
    return twoOrMoreDigits(left.h) + QLatin1Char(':') + twoOrMoreDigits(left.m);
}

void drawTileHoursMinutes(Graphics& g, const QString& hoursMinutes)
{
    if (hoursMinutes.isEmpty())
        return;
    useFiguresFont(g, kHoursMinutes.size);
    drawCentred(g, hoursMinutes, centre(g), kHoursMinutes.baseline);
}

void drawTileSeconds(Graphics& g, qint64 secondsLeft)
{
    const TimeLeft left = timeLeft(secondsLeft);
    if (left.d <= 0) {
        useFiguresFont(g, kAlone.size);
        drawCentred(g, QStringLiteral("00"), centre(g), kAlone.baseline);
        return;
    }
    drawSeconds(g, left.s, centre(g), left.h == 0 && left.m == 0 ? kAlone : kSecondsBelow);
}
