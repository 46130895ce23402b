#pragma once

#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QRect>
#include <QString>

namespace platform {
class Canvas;
class Control;
class Label;
class Window;
} // namespace platform

// What the help and news pages share: labels made from their design values,
// the fine line grid they are drawn on, and their place on the main screen.
namespace WindowPage {

struct LabelDesign {
    QString fontName; // "System" or "SmallSystem"
    double size = 0;  // 0: the font's own size
    bool bold = false;
    bool italic = false;
    platform::TextAlign alignment = platform::TextAlign::Left;
    bool multiline = false;
    platform::Color color = platform::Color::rgb(0, 0, 0);
    bool underline = false;
};

// A label on the window, or inside parent when there is one, showing text.
// Its bounds are in window coordinates, also inside a parent.
platform::Label* makeLabel(platform::Window& window, platform::Control* parent, const QString& name,
                           const QRect& bounds, const LabelDesign& design, const QString& text);

// A drawn control on the window that shows backdrop.
platform::Canvas* makeCanvas(platform::Window& window, const QString& name, const QRect& bounds,
                             platform::PicturePtr backdrop);

// Every label of the window whose text room the picture partly covers keeps
// its text in the larger of the parts of that room that the picture leaves
// free, left of the picture or above it. Called for each picture in turn, a
// label keeps clear of them all.
void keepLabelsClearOf(platform::Window& window, const platform::Control& picture);

// The background: white or the dark grey of the dark appearance, with a
// slightly darker or lighter line every ten points, vertical lines first.
void paintGrid(platform::Graphics& g);

// The top-left corner of a content of that size centred on the area, each
// edge truncated toward zero (a half pixel to the left of the area's left
// edge goes toward it).
QPoint centredIn(const QRect& area, QSize size);

// Centres the window's content on the main screen's available area, each
// edge truncated toward zero; on a screen too short for it, the window goes
// down just enough to keep its title bar on the screen.
void centreOnMainScreen(platform::Window& window);

} // namespace WindowPage
