#pragma once

#include "Color.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <memory>

namespace platform {

class Picture;

enum class TextAlign { Left, Centre, Right };

// A graphics context in the framework's terms: a current colour and font,
// text drawn at a baseline, sizes in points where one point is one logical
// pixel, and pictures drawn from a source into a destination rectangle.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual double width() const = 0;
    virtual double height() const = 0;

    // Device pixels per point.
    virtual double scaleX() const = 0;
    virtual void setScale(double sx, double sy) = 0;

    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;

    // Font name "System" is the desktop's interface font; size 0 its default size.
    virtual void setFontName(const QString& name) = 0;
    virtual void setTextSize(double points) = 0;
    virtual double textSize() const = 0;
    // The size text is set at: the size set, or the font's default size for 0.
    virtual double shownTextSize() const = 0;
    virtual void setBold(bool bold) = 0;
    virtual bool bold() const = 0;
    virtual void setItalic(bool italic) = 0;
    virtual bool italic() const = 0;
    virtual void setUnderline(bool underline) = 0;
    // The current font as the desktop resolves it: family, size, weight,
    // style and spacing. What was measured with one font holds for another
    // only when their descriptions are equal.
    virtual QString fontDescription() const = 0;

    virtual double textWidth(const QString& text) const = 0;
    // Height of the text wrapped at wrapWidth (0: no wrapping).
    virtual double textHeight(const QString& text, double wrapWidth) const = 0;
    virtual double textAscent() const = 0;
    // The height of the font's capitals above the baseline.
    virtual double textCapHeight() const = 0;

    // One line at baseline y. A positive maxWidth limits the text; with
    // condense, a text that does not fit is shortened to that width.
    virtual void drawText(const QString& text, double x, double y, double maxWidth = 0,
                          bool condense = false) = 0;

    // A text set from the top of the box (x, y, w, h), each line aligned
    // within w; wrapped at w when wrap, else one line per line feed. Nothing
    // is drawn outside the box. A wrapped line of left-aligned text goes on
    // under its first word when it starts with a mark and spaces ("- ", the
    // check mark) or with an indent, so that a list keeps its indent.
    virtual void drawTextBox(const QString& text, double x, double y, double w, double h, TextAlign align,
                             bool wrap) = 0;
    // Where drawTextBox sets the text's lines: the rectangle of each line that
    // holds text, from the box's top-left, in order. A line runs past w where
    // a word, or a line that does not wrap, is longer.
    virtual QVector<QRectF> textBoxLines(const QString& text, double w, TextAlign align, bool wrap) const = 0;

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    virtual void clearRect(double x, double y, double w, double h) = 0;
    virtual void fillOval(double x, double y, double w, double h) = 0;
    virtual void fillRoundRect(double x, double y, double w, double h, double arcW, double arcH) = 0;
    virtual void drawRoundRect(double x, double y, double w, double h, double arcW, double arcH) = 0;
    virtual void fillPolygon(const QVector<QPointF>& points) = 0;
    // The arc shape: the sector of the ellipse of size w x h centred at
    // (cx, cy) from the start angle over the sweep, in radians that grow
    // clockwise from 3 o'clock, both turned further by rotation.
    virtual void fillArc(double cx, double cy, double w, double h, double rotation, double start,
                         double sweep) = 0;

    // The picture's source rectangle, in its pixels, into the destination in points.
    virtual void drawPicture(const Picture& pic, double dx, double dy, double dw, double dh,
                             double sx, double sy, double sw, double sh) = 0;
    void drawPicture(const Picture& pic, double x, double y);

    // A context drawing into the rectangle (x, y, w, h) of this one, clipped to it.
    virtual std::unique_ptr<Graphics> clip(double x, double y, double w, double h) = 0;
    // The same for the rounded rectangle with corner arcs arcW x arcH.
    virtual std::unique_ptr<Graphics> clipRoundRect(double x, double y, double w, double h, double arcW,
                                                    double arcH) = 0;
};

} // namespace platform
