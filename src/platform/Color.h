#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// The framework's colour: an alpha byte in which 0 is opaque and 255 fully
// clear, the inverse of Qt's.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;

    static constexpr Color rgb(int r, int g, int b, int a = 0) { return Color{r, g, b, a}; }

    QColor toQColor() const { return QColor(red, green, blue, 255 - alpha); }

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace platform
