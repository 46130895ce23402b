#include "Label.h"

#include "Graphics.h"
#include "System.h"

namespace platform {

void Label::setText(const QString& text)
{
    text_ = text;
    invalidate();
}

void Label::setTextColor(Color color)
{
    textColor_ = color;
    invalidate();
}

Color Label::shownTextColor() const
{
    if (textColor_ == Color::rgb(0, 0, 0) && isDarkAppearance())
        return appearanceTextColor();
    return textColor_;
}

void Label::setFontName(const QString& name)
{
    fontName_ = name;
    invalidate();
}

void Label::setTextSize(double points)
{
    textSize_ = points;
    invalidate();
}

void Label::setBold(bool bold)
{
    bold_ = bold;
    invalidate();
}

void Label::setUnderline(bool underline)
{
    underline_ = underline;
    invalidate();
}

void Label::paint(Graphics& g)
{
    g.setFontName(fontName_);
    g.setTextSize(textSize_);
    g.setBold(bold_);
    g.setUnderline(underline_);
    g.setColor(shownTextColor());
    g.drawText(text_, 0, g.textAscent());
}

} // namespace platform
