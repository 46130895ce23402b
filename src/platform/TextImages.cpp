#include "TextImages.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace platform::TextImages {
namespace {
// The size above which Qt stops caching glyphs.
constexpr double kLargestCachedGlyph = 64;
// Enough for the figures of a few sizes and colours; a slide through many
// sizes starts over rather than grow.
constexpr int kMostImages = 64;
constexpr int kMargin = 2;
constexpr int kRowsAtATime = 12;

struct TextImage {
    QImage image;
    QPoint offset; // of the image's corner from the baseline's pixel
};

QHash<QString, TextImage>& images()
{
    static QHash<QString, TextImage> cache;
    return cache;
}

QString keyOf(const QFont& font, const QColor& color, const QString& text, double scale, double ratio,
              QPointF fraction)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(text, font.key(), QString::number(color.rgba64(), 16))
        .arg(scale, 0, 'g', 17)
        .arg(ratio, 0, 'g', 17)
        .arg(fraction.x(), 0, 'g', 17)
        .arg(fraction.y(), 0, 'g', 17);
}

// Drawn exactly as the painter would draw it at that position in the pixel.
TextImage render(const QPainter& painter, const QFont& font, const QColor& color, const QString& text,
                 double scale, QPointF fraction)
{
    const QPaintDevice* device = painter.device();
    const QRectF bounds = QFontMetricsF(font, device).boundingRect(text);
    const QRect box = QRectF(bounds.topLeft() * scale + fraction, bounds.size() * scale)
                          .toAlignedRect()
                          .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The same resolution, so that the font has the same pixel size.
    image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    // The outline Qt fills for large text, filled a few rows at a time: a
    // larger fill goes to Qt's thread pool.
    // The outline comes at the primary screen's resolution; the device may have another.
    QPainterPath outline;
    outline.addText(QPointF(0, 0), font, text);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double resolution = device->logicalDpiY() / (screen ? double(qRound(screen->logicalDotsPerInchY())) : 96.0);
    const QPainterPath onImage = QTransform::fromScale(scale * resolution, scale * resolution)
                                     .map(outline)
                                     .translated(QPointF(-box.topLeft()) + fraction);
    QPainter p(&image);
    p.setRenderHints(painter.renderHints());
    p.setPen(Qt::NoPen);
    for (int top = 0; top < box.height(); top += kRowsAtATime) {
        p.setClipRect(QRect(0, top, box.width(), kRowsAtATime));
        p.fillPath(onImage, color);
    }
    p.end();
    // Drawn one image pixel to one device pixel, whatever the device's ratio.
    image.setDevicePixelRatio(device->devicePixelRatioF());
    return {image, box.topLeft()};
}
} // namespace

bool draw(QPainter& painter, const QFont& font, double pixelSize, const QColor& color,
          const QString& text, QPointF baseline)
{
    const QTransform toDevice = painter.deviceTransform();
    const double scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale <= 0
        || pixelSize * scale <= kLargestCachedGlyph || text.isEmpty())
        return false;
    const QPointF at = toDevice.map(baseline);
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    const QPointF fraction = at - QPointF(pixel);

    const double ratio = painter.device()->devicePixelRatioF();
    const QString key = keyOf(font, color, text, scale, ratio, fraction);
    auto found = images().constFind(key);
    if (found == images().constEnd()) {
        if (images().size() >= kMostImages)
            images().clear();
        found = images().insert(key, render(painter, font, color, text, scale, fraction));
    }
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(pixel + found->offset) / ratio, found->image);
    painter.restore();
    return true;
}

} // namespace platform::TextImages
