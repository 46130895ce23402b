#include "Label.h"

#include "System.h"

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

void Label::paint(Graphics& g)
{
    g.setColor(shownTextColor());
    g.setFontName(fontName_);
    g.setTextSize(fontSize_);
    g.setBold(bold_);
    g.setItalic(italic_);
    g.setUnderline(underline_);
    g.drawTextBox(text_, 0, 0, width(), height(), alignment_, multiline_);
}

} // namespace platform
