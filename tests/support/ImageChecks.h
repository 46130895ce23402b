#pragma once

#include <QImage>

// Whether any pixel of the image is not fully clear.
inline bool anyInk(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < argb.height(); ++row) {
        for (int column = 0; column < argb.width(); ++column) {
            if (qAlpha(argb.pixel(column, row)) != 0)
                return true;
        }
    }
    return false;
}
