#include "Canvas.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>

// Glyphs are drawn in a 16-unit (or 24-unit) space and rendered at 1x and 2x.
// Coordinates favour half-pixel edges so the 1x rendering stays crisp.

namespace {

// The program recolours these by their alpha, so the ink only has to be dark
// and opaque.
const QColor kInk(0, 0, 0);
// Shown untinted on a light panel as well, so it carries its own colour.
const QColor kProInk(74, 36, 122);

using Glyph = void (*)(QPainter&);

QPen stroke(qreal width, Qt::PenCapStyle cap = Qt::RoundCap, QColor colour = kInk)
{
    return QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

// Holes are cut rather than painted in a second colour, so tinting shows
// the background through them.
void punch(QPainter& p, const QPainterPath& hole)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(hole, Qt::black);
    p.restore();
}

void info(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8, 8), 7.5, 7.5);

    QPainterPath letter;
    letter.addEllipse(QPointF(8, 4.5), 1.3, 1.3);
    letter.addRoundedRect(QRectF(6.9, 6.9, 2.2, 5.9), 0.6, 0.6);
    punch(p, letter);
}

QPainterPath lockBody()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(2.5, 7, 11, 8.5), 1.6, 1.6);
    return body;
}

QPainterPath keyhole()
{
    // A pixel-aligned slot: a round keyhole turns to mush at 16 px.
    QPainterPath hole;
    hole.addRoundedRect(QRectF(7, 9.5, 2, 3.5), 1, 1);
    return hole;
}

void lock(QPainter& p)
{
    QPainterPath shackle(QPointF(5, 7.5));
    shackle.lineTo(5, 5);
    shackle.arcTo(QRectF(5, 2, 6, 6), 180, -180);
    shackle.lineTo(11, 7.5);
    p.strokePath(shackle, stroke(1.8, Qt::FlatCap));

    p.fillPath(lockBody(), kInk);
    punch(p, keyhole());
}

void unlock(QPainter& p)
{
    // Swung open to the right: the left leg stays in the body, the free leg
    // ends well above it so the gap is visible even at 16 px.
    QPainterPath shackle(QPointF(9.5, 7.5));
    shackle.lineTo(9.5, 4.5);
    shackle.arcTo(QRectF(9.5, 1.75, 5.5, 5.5), 180, -180);
    shackle.lineTo(15, 5.75);
    p.strokePath(shackle, stroke(1.8, Qt::FlatCap));

    p.fillPath(lockBody(), kInk);
    punch(p, keyhole());
}

void pause(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(3.5, 2.5, 3.5, 11), 0.9, 0.9);
    p.drawRoundedRect(QRectF(9, 2.5, 3.5, 11), 0.9, 0.9);
}

void play(QPainter& p)
{
    QPainterPath triangle(QPointF(4.5, 3));
    triangle.lineTo(13, 8);
    triangle.lineTo(4.5, 13);
    triangle.closeSubpath();
    // A round-joined outline of the same ink softens the tips.
    p.setPen(stroke(1.5));
    p.setBrush(kInk);
    p.drawPath(triangle);
}

void pro(QPainter& p)
{
    p.setPen(stroke(1.2, Qt::RoundCap, kProInk));
    p.setBrush(kProInk);
    p.drawPath(art::star(QPointF(8, 8.6), 7.0, 3.2, 5));
}

void speaker(QPainter& p)
{
    QPainterPath cone(QPointF(1.5, 5.5));
    cone.lineTo(4.5, 5.5);
    cone.lineTo(8, 2.2);
    cone.lineTo(8, 13.8);
    cone.lineTo(4.5, 10.5);
    cone.lineTo(1.5, 10.5);
    cone.closeSubpath();
    p.setPen(stroke(1.0));
    p.setBrush(kInk);
    p.drawPath(cone);

    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(1.4));
    p.drawArc(QRectF(6.5, 5, 6, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(5.0, 2.5, 10.5, 11), -55 * 16, 110 * 16);
}

// Shared by the small inline glyph and the larger plate picture.
void stopwatch(QPainter& p, QPointF centre, qreal radius, qreal line, bool filledSector)
{
    const qreal unit = radius / 4.7;
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(line));
    p.drawEllipse(centre, radius, radius);

    // Crown and its stem above twelve o'clock.
    const qreal top = centre.y() - radius - line / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(centre.x() - 1.5 * unit, top - 1.75 * unit, 3.0 * unit, 1.15 * unit),
                      0.4 * unit, 0.4 * unit);
    p.drawRect(QRectF(centre.x() - 0.5 * unit, top - 0.8 * unit, 1.0 * unit, 0.9 * unit));

    // Side button at about one-thirty.
    const qreal a = std::numbers::pi / 4;
    const QPointF dir(std::sin(a), -std::cos(a));
    p.setPen(stroke(line * 0.95));
    p.drawLine(centre + dir * (radius + line * 0.9), centre + dir * (radius + line * 0.9 + 1.0 * unit));

    if (filledSector) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPath(art::sector(centre, radius - line * 1.25, 0, 120));
    } else {
        // Thinner than the rim, or the hand merges with it at 16 px.
        p.setPen(stroke(line * 0.7));
        p.drawLine(centre, centre + QPointF(0, -(radius - line * 1.5)));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(centre, line * 0.8, line * 0.8);
    }
}

void timer(QPainter& p)
{
    // It sits on a text baseline, so everything stays within rows 0..12.
    stopwatch(p, QPointF(7.5, 7.55), 4.6, 1.5, false);
}

void plateTimer(QPainter& p)
{
    stopwatch(p, QPointF(12, 13.6), 8.6, 2.0, true);
}

void render(const QString& dir, const QString& name, int unit, Glyph glyph, QColor ink = kInk)
{
    for (const int scale : {1, 2}) {
        QImage image = art::blank(unit * scale, unit * scale);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        glyph(p);
        p.end();
        art::savePng(art::solidInk(image, ink),
                     dir + '/' + name + (scale == 2 ? QStringLiteral("@2x") : QString()) + ".png");
    }
}

} // namespace

namespace art {

void writeIcons(const QString& dir)
{
    render(dir, QStringLiteral("IcInfo"), 16, info);
    render(dir, QStringLiteral("IcLock"), 16, lock);
    render(dir, QStringLiteral("IcUnlock"), 16, unlock);
    render(dir, QStringLiteral("IcPause"), 16, pause);
    render(dir, QStringLiteral("IcPlay"), 16, play);
    render(dir, QStringLiteral("IcPro"), 16, pro, kProInk);
    render(dir, QStringLiteral("IcSpeaker"), 16, speaker);
    render(dir, QStringLiteral("IcTimer"), 16, timer);
    render(dir, QStringLiteral("PicTimer"), 24, plateTimer);
}

} // namespace art
