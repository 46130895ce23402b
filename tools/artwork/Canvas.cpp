#include "Canvas.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSaveFile>

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace art {

QImage blank(int width, int height)
{
    // Premultiplied is what QPainter draws into fastest and most exactly;
    // the conversion to straight alpha happens once, when saving.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

namespace {

void appendToBytes(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

} // namespace

QByteArray pngBytes(const QImage& image)
{
    // Plain 8-bit RGBA with straight alpha, whatever the picture holds, so
    // every file has the same layout.
    const QImage out = image.convertToFormat(QImage::Format_RGBA8888);

    // libpng itself rather than Qt's writer, for the choice of row filters:
    // the program decodes its pictures as it starts, and a Paeth row costs
    // it several times what a None, Sub or Up row does.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QByteArray bytes;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &bytes, appendToBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(out.width()), png_uint_32(out.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, kDotsPerMeter, kDotsPerMeter, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < out.height(); ++y)
        png_write_row(png, out.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

namespace {

// Leaving identical files untouched keeps timestamps stable, so a rerun does
// not make the main build re-embed resources that did not change.
void writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return;
    existing.close();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void savePng(const QImage& image, const QString& path)
{
    writeIfChanged(path, pngBytes(image));
}

void saveBase64Include(const QImage& image, const QString& path)
{
    // Only string-literal lines: the includer supplies the declaration, and
    // adjacent literals concatenate into one array.
    constexpr int kLineLength = 100;
    const QByteArray text = pngBytes(image).toBase64();
    QByteArray out;
    for (qsizetype at = 0; at < text.size(); at += kLineLength)
        out += '"' + text.mid(at, kLineLength) + "\"\n";
    writeIfChanged(path, out);
}

// Un-premultiplying faint edge pixels yields stray hues; restoring the ink
// keeps the colour uniform, so only alpha carries the antialiasing.
QImage solidInk(const QImage& painted, QColor ink)
{
    QImage image = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            line[x] = alpha ? qRgba(ink.red(), ink.green(), ink.blue(), alpha) : 0;
        }
    }
    return image;
}

QFont font(qreal pixelSize, bool bold, int stretch)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setStretch(stretch);
    // Hinting would make glyph shapes depend on the host's font settings.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void requireFonts()
{
    // A silent fallback font would change every text picture, so refuse.
    const QFontInfo info(font(12));
    if (info.family() != QLatin1String("DejaVu Sans"))
        throw std::runtime_error("font DejaVu Sans is not available (got "
                                 + info.family().toStdString()
                                 + "); install fonts-dejavu-core");
}

namespace {

void boxBlurLine(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    scratch.resize(count);
    for (int i = 0; i < count; ++i)
        scratch[i] = line[i * stride];
    const int window = 2 * radius + 1;
    std::array<int, 4> sum{};
    auto add = [&](QRgb c, int sign) {
        sum[0] += sign * qAlpha(c);
        sum[1] += sign * qRed(c);
        sum[2] += sign * qGreen(c);
        sum[3] += sign * qBlue(c);
    };
    auto at = [&](int i) { return i < 0 || i >= count ? QRgb(0) : scratch[i]; };
    for (int i = -radius; i <= radius; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        line[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

} // namespace

QImage blurred(const QImage& source, int radius)
{
    // Three box passes approximate a Gaussian closely enough for soft shadows.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int passRadius = std::max(1, radius / 3);
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < image.height(); ++y)
            boxBlurLine(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(), 1, passRadius, scratch);
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        const int stride = int(image.bytesPerLine() / 4);
        for (int x = 0; x < image.width(); ++x)
            boxBlurLine(bits + x, image.height(), stride, passRadius, scratch);
    }
    return image;
}

void dropShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int radius, QColor colour)
{
    const QRectF box = shape.boundingRect().adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
    QImage layer = blank(int(std::ceil(box.width())), int(std::ceil(box.height())));
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-box.topLeft());
        p.fillPath(shape, colour);
    }
    painter.drawImage(box.topLeft() + offset, blurred(layer, radius));
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath sparkle(QPointF centre, qreal size)
{
    // Four concave sides read as a twinkle rather than as a star shape.
    const qreal w = size * 0.22;
    const qreal cx = centre.x(), cy = centre.y();
    QPainterPath path(QPointF(cx, cy - size));
    path.quadTo(QPointF(cx + w, cy - w), QPointF(cx + size, cy));
    path.quadTo(QPointF(cx + w, cy + w), QPointF(cx, cy + size));
    path.quadTo(QPointF(cx - w, cy + w), QPointF(cx - size, cy));
    path.quadTo(QPointF(cx - w, cy - w), QPointF(cx, cy - size));
    path.closeSubpath();
    return path;
}

QPainterPath sector(QPointF centre, qreal radius, qreal startDeg, qreal spanDeg)
{
    // Angles run clockwise from twelve o'clock, like a clock hand.
    QPainterPath path(centre);
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
               90 - startDeg, -spanDeg);
    path.closeSubpath();
    return path;
}

qreal fittingPixelSize(const QStringList& texts, qreal width, qreal maxPx, qreal minPx,
                       bool bold, int stretch)
{
    for (qreal px = maxPx; px > minPx; px -= 1) {
        const QFontMetricsF metrics(font(px, bold, stretch));
        if (std::all_of(texts.begin(), texts.end(),
                        [&](const QString& t) { return metrics.horizontalAdvance(t) <= width; }))
            return px;
    }
    return minPx;
}

} // namespace art
