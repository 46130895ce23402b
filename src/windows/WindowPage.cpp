#include "windows/WindowPage.h"

#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Label.h"
#include "platform/System.h"
#include "platform/Window.h"

namespace WindowPage {

using platform::Color;

platform::Label* makeLabel(platform::Window& window, platform::Control* parent, const QString& name,
                           const QRect& bounds, const LabelDesign& design, const QString& text)
{
    auto* label = new platform::Label(window, parent, name);
    label->setText(text);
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

void paintGrid(platform::Graphics& g)
{
    g.setColor(platform::isDarkAppearance() ? Color::rgb(32, 32, 32) : Color::rgb(255, 255, 255));
    g.fillRect(0, 0, g.width(), g.height());
    g.setColor(platform::isDarkAppearance() ? Color::rgb(36, 36, 36) : Color::rgb(250, 250, 250));
    for (int x = 5; x <= g.width() - 5; x += 10)
        g.drawLine(x, 0, x, g.height());
    for (int y = 5; y <= g.height() - 5; y += 10)
        g.drawLine(0, y, g.width(), y);
}

void centreOnMainScreen(platform::Window& window)
{
    const QList<platform::Screen> screens = platform::screens();
    if (screens.isEmpty())
        return;
    const QRect area = screens.first().available;
    const QSize size(window.width(), window.height());
    const QPoint centred(int(area.left() + (area.width() - size.width()) / 2.0),
                         int(area.top() + (area.height() - size.height()) / 2.0));
    const QPoint corner = platform::keptInside(centred, size, area);
    window.setFramePosition(corner.x(), corner.y());
}

} // namespace WindowPage
