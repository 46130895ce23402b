/*
 * Keeps a picture's pixels as premultiplied ARGB32 together with a resolution in pixels per inch.
 * PNG bytes from fromPng are only checked at the header and stored in png_; decodeKeptPng turns
 * them into pixels on first need and clears them, and image(), copyFrom, graphics and applyMask
 * all call it before touching image_. Because image_ and png_ are mutable, the const image() can
 * decode too.
 */
#include "Picture.h"

#include "PainterGraphics.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstring>

namespace platform {

Picture::Picture(int pixelWidth, int pixelHeight, Ground ground)
    : image_(std::max(1, pixelWidth), std::max(1, pixelHeight), QImage::Format_ARGB32_Premultiplied)
{
    // Each pixel starts either fully transparent or opaque white; the size was clamped to at least
    // 1x1 above.
    image_.fill(ground == Ground::White ? Qt::white : Qt::transparent);
}

Picture::Picture(QImage image) : image_(std::move(image))
{
    // Decoded pictures count one pixel a point; a 2x variant sets its resolution.
    image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {
// Reads PNG only: left to guess, Qt would first load every image format
// plugin it has, to ask each whether it reads PNG.
struct PngReader {
    QBuffer buffer;
    QImageReader reader;

    explicit PngReader(const QByteArray& bytes)
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
};
} // namespace

PicturePtr Picture::fromPng(const QByteArray& bytes)
{
    // The header alone tells a PNG picture.
    PngReader header(bytes);
    // canRead and size read only the header, so a non-PNG gives null here without decoding any
    // pixels.
    if (!header.reader.canRead() || !header.reader.size().isValid())
        return nullptr;
    auto picture = std::make_shared<Picture>(QImage());
    picture->png_ = bytes;
    return picture;
}

const QImage& Picture::image() const
{
    decodeKeptPng();
    return image_;
}

void Picture::decodeKeptPng() const
{
    if (png_.isEmpty())
        return;
    PngReader png(png_);
    // A failed read gives a null QImage, and png_ is still cleared, so the picture stays empty and
    // is not decoded again.
    image_ = png.reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    png_.clear();
}

PicturePtr Picture::fromBase64Png(const char* base64)
{
    return fromPng(QByteArray::fromBase64(QByteArray(base64)));
}

void Picture::setResolution(double pixelsPerInch)
{
    if (pixelsPerInch > 0)
        resolution_ = pixelsPerInch;
}

void Picture::copyFrom(const Picture& other)
{
    // other.image() decodes the other picture; decoding our own next makes the size and format
    // test compare real pixels.
    const QImage& pixels = other.image();
    decodeKeptPng();
    if (image_.size() == pixels.size() && image_.format() == pixels.format())
        std::memcpy(image_.bits(), pixels.constBits(), size_t(pixels.sizeInBytes()));
    else
        image_ = pixels.copy();
    resolution_ = other.resolution_;
}

std::unique_ptr<Graphics> Picture::graphics()
{
    decodeKeptPng();
    // For example, a 200-pixel-wide picture at 144 ppi is 100 points wide and is drawn with a
    // device scale of 2.
    return std::make_unique<PainterGraphics>(image_, width(), height(), resolution_ / 72);
}

void Picture::applyMask(const Picture& mask)
{
    decodeKeptPng();
    // The mask is stretched to this picture's pixel size and made non-premultiplied, so that qGray
    // reads its true colour.
    const QImage grey = mask.image()
                            .scaled(image_.size())
                            .convertToFormat(QImage::Format_ARGB32);
    // Straight alpha lets alpha change on its own without rescaling the colour channels.
    QImage straight = image_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            // A mask pixel is read over white, as the framework's masks start white.
            const QRgb m = maskLine[x];
            const int a = qAlpha(m);
            // The mask pixel is blended over white. Opaque black gives level 0 and keeps alpha; a
            // transparent mask pixel gives 255 and clears alpha; opaque grey 128 turns alpha 255
            // into 255*127/255 = 127.
            const int level = (qGray(m) * a + 255 * (255 - a)) / 255;
            const int alpha = qAlpha(line[x]) * (255 - level) / 255;
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
    // Converted back to premultiplied, the format every other method here expects image_ to have.
    image_ = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace platform
