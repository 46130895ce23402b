/*
 * Creates and places the fixed windows' controls from rectangles in window coordinates, and
 * shrinks labels' text rooms away from pictures that cover them. It also paints the shared grid
 * background and centres windows in the first screen's available area.
 */
#include "windows/WindowPage.h"

#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Label.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <algorithm>

namespace WindowPage {

using platform::Color;

platform::Label* makeLabel(platform::Window& window, platform::Control* parent, const QString& name,
                           const QRect& bounds, const LabelDesign& design, const QString& text)
{
    auto* label = new platform::Label(window, parent, name);
    label->setText(text);
    // Bounds arrive in window coordinates. With a parent they are moved by the parent's position,
    // so the parent must already be placed.
    const QRect placed = parent ? bounds.translated(-parent->positionInWindow()) : bounds;
    label->setBounds(placed.x(), placed.y(), placed.width(), placed.height());
    label->setFontName(design.fontName);
    label->setFontSize(design.size);
    label->setBold(design.bold);
    label->setItalic(design.italic);
    label->setAlignment(design.alignment);
    label->setMultiline(design.multiline);
    label->setTextColor(design.color);
    label->setUnderline(design.underline);
    return label;
}

platform::Canvas* makeCanvas(platform::Window& window, const QString& name, const QRect& bounds,
                             platform::PicturePtr backdrop)
{
    auto* canvas = new platform::Canvas(window, nullptr, name);
    canvas->setBackdrop(std::move(backdrop));
    canvas->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return canvas;
}

namespace {
QRect frameInWindow(const platform::Control& control)
{
    return QRect(control.positionInWindow(), QSize(control.width(), control.height()));
}

int area(QSize size)
{
    return size.width() * size.height();
}
} // namespace

void keepLabelsClearOf(platform::Window& window, const platform::Control& picture)
{
    const QRect covered = frameInWindow(picture);
    for (platform::Control* control : window.controls()) {
        auto* label = qobject_cast<platform::Label*>(control);
        if (!label)
            continue;
        // The room another picture left, which this one can only narrow.
        const QRect room(label->positionInWindow(), label->textRoom());
        if (!room.intersects(covered))
            continue;
        const QSize leftOf(std::max(0, covered.left() - room.left()), room.height());
        const QSize above(room.width(), std::max(0, covered.top() - room.top()));
        // Keeps the larger of two strips, each clamped at zero: the width up to the picture, or
        // the height above it. A room {20,266,460,262} against a picture {430,257,390,260} gives
        // 410 by 262 on the left and 460 by 0 above, because the picture starts higher; 410 by 262
        // is kept.
        label->setTextRoom(area(leftOf) >= area(above) ? leftOf : above);
    }
}

void paintGrid(platform::Graphics& g)
{
    g.setColor(platform::isDarkAppearance() ? Color::rgb(32, 32, 32) : Color::rgb(255, 255, 255));
    g.fillRect(0, 0, g.width(), g.height());
    g.setColor(platform::isDarkAppearance() ? Color::rgb(36, 36, 36) : Color::rgb(250, 250, 250));
    // Lines start 5 pixels in and repeat every 10, up to 5 short of the edge. A 620-pixel width
    // gets lines at x = 5, 15 and so on up to 615, 62 in all.
    for (int x = 5; x <= g.width() - 5; x += 10)
        g.drawLine(x, 0, x, g.height());
    for (int y = 5; y <= g.height() - 5; y += 10)
        g.drawLine(0, y, g.width(), y);
}

// Halves are taken in floating point and then truncated. An area at top 25 with height 875 and a
// 600-high window gives y = 25 + 137.5 = 162.5, which is placed at 162.
QPoint centredIn(const QRect& area, QSize size)
{
    return QPoint(int(area.left() + (area.width() - size.width()) / 2.0),
                  int(area.top() + (area.height() - size.height()) / 2.0));
}

void centreOnMainScreen(platform::Window& window)
{
    const QList<platform::Screen> screens = platform::screens();
    // With no screens, the window keeps its position.
    if (screens.isEmpty())
        return;
    const QRect area = screens.first().available;
    const QPoint content = centredIn(area, QSize(window.width(), window.height()));
    window.placeKeepingTitleBarIn(content.x(), content.y(), area);
}

} // namespace WindowPage
