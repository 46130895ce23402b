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

// What makes two images of a text the same, compared field by field: spelt
// out as a string, the key cost more at every paint than the image's copy.
struct ImageKey {
    QString text;
    QFont font;
    quint64 color;
    double scale;
    double ratio;
    double fractionX;
    double fractionY;

    bool operator==(const ImageKey&) const = default;
};

size_t qHash(const ImageKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.color, key.scale, key.ratio, key.fractionX, key.fractionY);
}

QHash<ImageKey, TextImage>& images()
{
    static QHash<ImageKey, TextImage> cache;
    return cache;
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
    const ImageKey key{text, font, color.rgba64(), scale, ratio, fraction.x(), fraction.y()};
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

void forget()
{
    images().clear();
}

qsizetype keptBytes()
{
    qsizetype bytes = 0;
    for (const TextImage& kept : std::as_const(images()))
        bytes += kept.image.sizeInBytes();
    return bytes;
}

} // namespace platform::TextImages
