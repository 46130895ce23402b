#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace platform::TextLayouts {

// Qt lays a text out (finds its glyphs and their advances) again at every
// drawText, which costs more than drawing the glyphs from Qt's glyph cache;
// a repaint draws the same few texts again and again. Their layouts are kept
// here, one for each text, font and direction, and give the pixels drawText
// gives. Draws text in the painter's font and pen at the baseline point.
void draw(QPainter& painter, const QString& text, QPointF baseline);

} // namespace platform::TextLayouts
