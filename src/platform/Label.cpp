#include "Label.h"

#include "System.h"

#include <algorithm>

namespace platform {

void Label::setText(const QString& text)
{
    text_ = text;
    invalidate();
}

void Label::setTextColor(Color color)
{
    // A window may set it at every paint: an unchanged colour asks for none.
    if (color == textColor_)
        return;
    textColor_ = color;
    invalidate();
}

Color Label::shownTextColor() const
{
    if (textColor_ == Color::rgb(0, 0, 0) && isDarkAppearance())
        return desktopTextColor();
    return textColor_;
}

QSize Label::textRoom() const
{
    const QSize frame(width(), height());
    return textRoom_ ? textRoom_->boundedTo(frame) : frame;
}

void Label::paint(Graphics& g)
{
    g.setColor(shownTextColor());
    g.setFontName(fontName_);
    g.setTextSize(fontSize_);
    g.setBold(bold_);
    g.setItalic(italic_);
    g.setUnderline(underline_);
    const QSize room = textRoom();
    const double size = fittedTextSize(g, room);
    if (size != g.shownTextSize())
        g.setTextSize(size);
    g.drawTextBox(text_, 0, 0, room.width(), room.height(), alignment_, multiline_);
}

// Fitting lays the text out once for every size it tries: the size found is
// kept for as long as the text, the font and the room stay the same.
double Label::fittedTextSize(Graphics& g, QSize room)
{
    const Fitting fitting{text_, g.fontDescription(), room, alignment_, multiline_};
    if (!fitted_ || fitted_->fitting != fitting)
        fitted_ = FittedSize{fitting, largestFittingSize(g, room)};
    return fitted_->size;
}

// The windows are laid out for a narrower font than most desktops have: in a
// wider or taller one, the text is set at the largest size, in half points,
// at which it fits, rather than run over its neighbours or be cut.
double Label::largestFittingSize(Graphics& g, QSize room) const
{
    constexpr double kStep = 0.5;
    constexpr double kSmallest = 6;
    double size = g.shownTextSize();
    while (!textFits(g, room) && size - kStep >= kSmallest) {
        size -= kStep;
        g.setTextSize(size);
    }
    return size;
}

bool Label::textFits(const Graphics& g, QSize room) const
{
    const QVector<QRectF> lines = g.textBoxLines(text_, room.width(), alignment_, multiline_);
    return std::all_of(lines.begin(), lines.end(), [&](const QRectF& line) {
        return line.left() >= 0 && line.right() <= room.width() && line.bottom() <= room.height();
    });
}

} // namespace platform
