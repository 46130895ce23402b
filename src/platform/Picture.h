#pragma once

#include "Graphics.h"

#include <QImage>
#include <memory>

namespace platform {

// A picture in the framework's sense: pixels, a resolution in pixels per inch
// (72 is one pixel a point) and an optional mask applied from a greyscale picture.
class Picture {
public:
    enum class Ground { Transparent, White };

    // A new picture of the given pixel size: with an alpha channel it starts
    // fully transparent; a 32-bit picture made to carry a mask starts white.
    Picture(int pixelWidth, int pixelHeight, Ground ground = Ground::Transparent);
    explicit Picture(QImage image);

    // PNG data is decoded when the pixels are first needed, so that a picture
    // made at start and drawn later costs the start nothing. Null when the
    // data is not a PNG picture; one whose pixels cannot be decoded is empty.
    static std::shared_ptr<Picture> fromPng(const QByteArray& bytes);
    static std::shared_ptr<Picture> fromBase64Png(const char* base64);

    int pixelWidth() const { return image().width(); }
    int pixelHeight() const { return image().height(); }
    // Size in points at the picture's resolution.
    double width() const { return pixelWidth() * 72.0 / resolution_; }
    double height() const { return pixelHeight() * 72.0 / resolution_; }

    double resolution() const { return resolution_; }
    void setResolution(double pixelsPerInch);

    // Takes the pixels and resolution of another picture. Into the pixels it
    // has, when they are of the same size: Qt keeps a painter's engine with
    // them, and drawing into a picture that has just had new ones made for it
    // begins with making the engine again.
    void copyFrom(const Picture& other);

    // Draws into the picture in points: width() x height(), at its resolution.
    std::unique_ptr<Graphics> graphics();

    // Uses the grey levels of mask as this picture's coverage: black keeps a
    // pixel, white removes it, greys keep it in part.
    void applyMask(const Picture& mask);

    const QImage& image() const;

private:
    void decodeKeptPng() const;

    mutable QImage image_;
    mutable QByteArray png_; // until the first use decodes it
    double resolution_ = 72;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace platform
