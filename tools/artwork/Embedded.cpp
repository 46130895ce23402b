#include "Canvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

// These pictures are compiled into the program, so their exact pixel values
// matter; they are computed per pixel instead of painted, which avoids the
// rounding of premultiplied alpha.

namespace {

constexpr qreal kPi = std::numbers::pi;

qreal mix(qreal a, qreal b, qreal t) { return a + (b - a) * t; }

QImage straight(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(art::kDotsPerMeter);
    image.setDotsPerMeterY(art::kDotsPerMeter);
    return image;
}

QImage windowBackground()
{
    constexpr int kW = 340, kH = 120;
    QImage image = straight(kW, kH);
    for (int y = 0; y < kH; ++y) {
        const qreal down = qreal(y) / (kH - 1);
        // Stays light over most of the height and darkens mostly near the
        // bottom, like light falling from above onto a glass pane.
        const qreal veil = std::pow(down, 1.7);
        for (int x = 0; x < kW; ++x) {
            const qreal across = qreal(x) / (kW - 1);
            const qreal top = mix(250, 180, std::pow(across, 1.15));
            const qreal bottom = mix(69, 41, across);
            const int grey = qRound(mix(top, bottom, veil));

            const bool edgeX = x == 0 || x == kW - 1;
            const bool edgeY = y == 0 || y == kH - 1;
            // The thinner rim blends the pane into the window's own border.
            const int alpha = edgeX && edgeY ? 54 : edgeX || edgeY ? 58 : 64;
            image.setPixel(x, y, qRgba(grey, grey, grey, alpha));
        }
    }
    return image;
}

QRgb drumRow(int row)
{
    struct Rgb { qreal r, g, b; };
    auto blend = [](Rgb a, Rgb b, qreal t) {
        return qRgb(qRound(mix(a.r, b.r, t)), qRound(mix(a.g, b.g, t)), qRound(mix(a.b, b.b, t)));
    };
    const Rgb topEdge{64, 64, 68}, bright{249, 249, 249};
    const Rgb bottomEdge{62, 64, 74}, belowPeak{240, 240, 240};

    if (row <= 51) {
        // A lit cylinder brightens quickly off its upper edge, then flattens.
        return blend(topEdge, bright, std::sin(qreal(row) / 51 * kPi / 2));
    }
    if (row == 52)
        return qRgb(121, 121, 121);
    if (row <= 98) {
        const int g = qRound(mix(236, 155, std::pow(qreal(row - 53) / 45, 1.1)));
        return qRgb(g, g, g);
    }
    if (row == 99)
        return qRgb(90, 90, 92);
    if (row <= 103) {
        // The selection band's edge casts a short shadow onto the cylinder.
        const int g = qRound(mix(219, 240, qreal(row - 100) / 3));
        return qRgb(g, g, g);
    }
    return blend(belowPeak, bottomEdge, 1 - std::cos(qreal(row - 103) / 56 * kPi / 2));
}

QImage drumFace()
{
    constexpr int kW = 80, kH = 160;
    QImage image = straight(kW, kH);
    for (int y = 0; y < kH; ++y) {
        const QRgb rgb = drumRow(y);
        const bool rim = y == 0 || y == kH - 1;
        for (int x = 0; x < kW; ++x) {
            const bool corner = rim && (x == 0 || x == kW - 1);
            const int alpha = corner ? 60 : rim ? 124 : 133;
            image.setPixel(x, y, qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
        }
    }
    return image;
}

QImage madeWithBadge(QColor ink)
{
    QImage image = art::blank(200, 78);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Emblem: angle brackets inside a hexagon, a neutral "source code" mark.
    const QPointF c(29, 39);
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const qreal a = kPi / 6 + i * kPi / 3;
        hexagon << c + QPointF(23 * std::cos(a), 23 * std::sin(a));
    }
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hexagon);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({c + QPointF(-4, -8), c + QPointF(-11, 0), c + QPointF(-4, 8)}));
    p.drawPolyline(QPolygonF({c + QPointF(4, -8), c + QPointF(11, 0), c + QPointF(4, 8)}));

    const qreal left = 62;
    QColor soft = ink;
    soft.setAlpha(215);
    p.setPen(soft);
    p.setFont(art::font(14));
    p.drawText(QPointF(left + 1, 29), QStringLiteral("made with"));

    const QString title = QStringLiteral("Qt & C++");
    const qreal px = art::fittingPixelSize({title}, 200 - left - 2, 30, 16, true, QFont::Unstretched);
    p.setPen(ink);
    p.setFont(art::font(px, true));
    p.drawText(QPointF(left, 59), title);
    p.end();
    return art::solidInk(image, ink);
}


// Distance from the centre to the edge of a rounded square (half side a,
// corner radius r) along the direction (dx, dy) of unit length.
qreal roundedSquareReach(qreal a, qreal r, qreal dx, qreal dy)
{
    const qreal ax = std::abs(dx), ay = std::abs(dy);
    const qreal straight = a / std::max(ax, ay);
    const QPointF hit(straight * ax, straight * ay);
    if (hit.x() <= a - r || hit.y() <= a - r)
        return straight;
    // Past the straight part: the ray meets the corner's circle.
    const qreal c = a - r;
    const qreal b = ax * c + ay * c;
    return b + std::sqrt(b * b - (2 * c * c - r * r));
}

// The dock tile's clock face, drawn over the tile's base and elapsed sector:
// only the margin outside its frame lets them show.
QImage dockOverlay()
{
    constexpr int kSize = 1024;
    constexpr qreal kOuter = 92, kFrame = 16, kRadius = 220;
    constexpr qreal kSide = 931 - 92 + 1;
    const QPointF centre(kOuter + kSide / 2, kOuter + kSide / 2);
    QImage image = art::blank(kSize, kSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath outer;
    outer.addRoundedRect(QRectF(kOuter, kOuter, kSide, kSide), kRadius, kRadius);
    art::dropShadow(p, outer, QPointF(0, 2), 40, QColor(0, 0, 0, 128));
    p.fillPath(outer, QColor(100, 100, 100));

    const QRectF faceBox(kOuter + kFrame, kOuter + kFrame, kSide - 2 * kFrame, kSide - 2 * kFrame);
    QPainterPath face;
    face.addRoundedRect(faceBox, kRadius - kFrame, kRadius - kFrame);
    QLinearGradient light(faceBox.topLeft(), faceBox.bottomLeft());
    light.setColorAt(0, QColor(252, 253, 252));
    light.setColorAt(1, QColor(235, 235, 234));
    p.fillPath(face, light);

    const qreal innerHalf = faceBox.width() / 2;
    for (int tick = 0; tick < 60; ++tick) {
        const qreal angle = tick * 6 * kPi / 180;
        const qreal dx = std::sin(angle), dy = -std::cos(angle);
        const qreal end = roundedSquareReach(innerHalf, kRadius - kFrame, dx, dy) - 35;
        const bool hour = tick % 5 == 0;
        const qreal start = hour ? 288 : end - 56;
        p.setPen(QPen(hour ? QColor(80, 80, 80) : QColor(200, 200, 200), hour ? 13 : 9,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(dx * start, dy * start), centre + QPointF(dx * end, dy * end));
    }
    p.end();
    return image;
}

} // namespace

namespace art {

void writeEmbedded(const QString& root)
{
    saveBase64Include(windowBackground(), root + "/src/app/BackgroundPng.inc");
    saveBase64Include(drumFace(), root + "/src/controls/DrumPng.inc");
    saveBase64Include(madeWithBadge(QColor(48, 50, 56)), root + "/src/controls/BadgeLightPng.inc");
    saveBase64Include(madeWithBadge(QColor(242, 242, 244)), root + "/src/controls/BadgeDarkPng.inc");
    saveBase64Include(dockOverlay(), root + "/src/dock/DockOverlayPng.inc");
}

} // namespace art
