#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace platform::TextImages {

// Qt keeps the glyphs of text up to 64 pixels high in its own cache; larger
// text is filled as outlines at every paint, through the raster engine's
// thread pool. Such text is kept here as images, one for each text, font,
// colour, scale and position within the device pixel, so that a repaint only
// copies the same pixels. Draws text at the baseline point and returns true,
// or returns false and draws nothing when Qt's own cache serves (small text,
// a transform that is not a plain scale).
bool draw(QPainter& painter, const QFont& font, double pixelSize, const QColor& color,
          const QString& text, QPointF baseline);

// Lets every kept image go; the next drawing of a text makes its image again.
void forget();
// The bytes the kept images hold.
qsizetype keptBytes();

} // namespace platform::TextImages
