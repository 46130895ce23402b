#include "controls/GraphicLabel.h"

#include "platform/Graphics.h"

#include <QPointF>
#include <algorithm>

namespace {
// Where the text starts, with and without the triangle at the left.
constexpr int kTextLeft = 2;
constexpr int kTextLeftAfterIcon = 24;
// Room the right end of the active area keeps free of text: without IconLeft
// the triangle's 16-point area, which starts 18 points before TextWidth; with
// IconLeft the same 2-point inset the text keeps at the left, so that it
// stays inside the outline.
constexpr int kRightRoomForTriangle = 18;
constexpr int kRightRoomAfterIcon = 2;
} // namespace

GraphicLabel::GraphicLabel(platform::Window& window, platform::Control* parent, const QString& name)
    : platform::Control(window, parent, name)
{
}

void GraphicLabel::paint(platform::Graphics& g)
{
    const double W = g.width();
    const double H = g.height();

    g.setFontName(QStringLiteral("System"));
    g.setTextSize(0);
    g.setBold(false);
    g.setColor(platform::Color::rgb(255, 255, 255));

    TextWidth = Text.isEmpty() ? 0 : int(std::min(g.textWidth(Text) + 32, W));

    // The text is condensed into the room the triangle leaves, not into the
    // whole of TextWidth, so that a long text never runs under the triangle.
    const int textLeft = IconLeft ? kTextLeftAfterIcon : kTextLeft;
    const int rightRoom = IconLeft ? kRightRoomAfterIcon : kRightRoomForTriangle;
    const int textRoom = TextWidth - textLeft - rightRoom;
    if (!Text.isEmpty() && textRoom > 0)
        g.drawText(Text, textLeft, 13, textRoom, true);

    if ((MouseOver && IsActive) || MenuOpen) {
        g.setColor(platform::Color::rgb(212, 212, 212));
        {
            auto area = g.clip(IconLeft ? 2 : TextWidth - 18, 0, 16, 16);
            area->setColor(platform::Color::rgb(212, 212, 212));
            area->fillPolygon({QPointF(3, 6), QPointF(13, 6), QPointF(8, 12)});
        }
        g.setColor(platform::Color::rgb(96, 96, 96));
        g.drawRoundRect(0, 0, TextWidth, H - 1, 6, 6);
    }
}

void GraphicLabel::mouseExit()
{
    MouseOver = false;
    invalidate();
    emit MouseExit();
}

void GraphicLabel::mouseMove(int x, int /*y*/)
{
    const bool over = enabled() && TextWidth > 0 && x < TextWidth + 2;
    if (over != MouseOver) {
        MouseOver = over;
        invalidate();
    }
}

bool GraphicLabel::mouseDown(int x, int y)
{
    if (!IsActive)
        return false;
    const bool inHeight = y > 0 && y < height();
    if (inHeight && x > 0 && x < TextWidth) {
        emit Action(positionInWindow().x() + TextWidth);
        invalidate();
        return true;
    }
    if (inHeight && x > TextWidth + 5 && x < TextWidth + 21) {
        emit Delete();
        invalidate();
        return true;
    }
    return false;
}

void GraphicLabel::activated()
{
    IsActive = true;
}

void GraphicLabel::deactivated()
{
    IsActive = false;
}

void GraphicLabel::opened()
{
    IsActive = true;
    emit Open();
}

void GraphicLabel::mouseEnter()
{
    emit MouseEnter();
}


