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

// The colour that top laid over below shows, as a painter lays one colour
// over another.
constexpr Color over(Color top, Color below)
{
    const double topOpacity = (255 - top.alpha) / 255.0;
    const double belowShare = (255 - below.alpha) / 255.0 * (1 - topOpacity);
    const double opacity = topOpacity + belowShare;
    if (opacity <= 0)
        return Color::rgb(0, 0, 0, 255);
    const auto mix = [&](int t, int b) { return int((t * topOpacity + b * belowShare) / opacity + 0.5); };
    return Color::rgb(mix(top.red, below.red), mix(top.green, below.green), mix(top.blue, below.blue),
                      255 - int(opacity * 255 + 0.5));
}

} // namespace platform
