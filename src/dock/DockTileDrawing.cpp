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
    g.drawText(text, double(whole(double(cx) - double(whole(g.textWidth(text))) / 2)), baseline);
}

// One digit centred; two in two "0"-wide cells meeting at cx.
void drawSeconds(Graphics& g, qint64 s, qint64 cx, Line line)
{
    g.setTextSize(line.size);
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
    const double span = stopTime - startTime + 1;
    if (span <= 0)
        return kSweepCap;
    const double degrees = std::trunc(360 - (stopTime - isTime) / (span / 360));
    return std::clamp(degrees * kPi / 180, 0.0, kSweepCap);
}

void drawTileTime(Graphics& g, qint64 secondsLeft)
{
    const qint64 d = secondsLeft;
    const qint64 h = d < 0 ? 0 : d / 3600;
    const qint64 m = d < 0 ? 0 : (d - 3600 * h) / 60;
    const qint64 s = d < 0 ? 0 : d - 3600 * h - 60 * m;
    g.setFontName(QStringLiteral("Verdana"));
    g.setBold(true);
    g.setColor(kFigures);
    const qint64 cx = whole(g.width() / 2);
    if (d <= 0) {
        g.setTextSize(kAlone.size);
        drawCentred(g, QStringLiteral("00"), cx, kAlone.baseline);
    } else if (h == 0 && m == 0) {
        drawSeconds(g, s, cx, kAlone);
    } else {
        g.setTextSize(kHoursMinutes.size);
        drawCentred(g, twoOrMoreDigits(h) + QLatin1Char(':') + twoOrMoreDigits(m), cx, kHoursMinutes.baseline);
        drawSeconds(g, s, cx, kSecondsBelow);
    }
}
