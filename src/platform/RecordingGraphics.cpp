/*
 * Draws like PainterGraphics, into an image of its own, and also logs every drawing call as an Op.
 * Each op holds a kind string, numeric arguments, any text and picture, and the colour, text size,
 * bold and italic in force at that moment. Every override records first and then passes the call
 * to PainterGraphics, so the log and the pixels agree. ops() lets a caller select entries by kind
 * in the order they were drawn.
 */
#include "RecordingGraphics.h"

namespace platform {
namespace {
QImage blankImage(int width, int height, double scale)
{
    QImage image(std::max(1, int(width * scale)), std::max(1, int(height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    return image;
}
} // namespace

// image_ belongs to the detail::RecordingImage base, and PainterGraphics opens its painter on it,
// so that base must already be built when PainterGraphics is constructed.
RecordingGraphics::RecordingGraphics(int width, int height, double scale)
    : detail::RecordingImage{blankImage(width, height, scale)},
      PainterGraphics(image_, width, height, scale)
{
}

// A linear scan that copies matching ops in the order they were recorded; a kind that was never
// recorded gives an empty vector.
QVector<RecordingGraphics::Op> RecordingGraphics::ops(const QString& kind) const
{
    QVector<Op> matching;
    for (const Op& op : *ops_) {
        if (op.kind == kind)
            matching.append(op);
    }
    return matching;
}

void RecordingGraphics::record(const QString& kind, QVector<double> args, const QString& text,
                               const Picture* picture)
{
    // The drawing state is taken at recording time. The picture is kept as a pointer, not copied,
    // and lines starts empty; only drawTextBox fills it.
    ops_->append(Op{kind, std::move(args), text, color(), textSize(), bold(), italic(), picture, {}});
}

void RecordingGraphics::drawText(const QString& text, double x, double y, double maxWidth, bool condense)
{
    // Booleans are stored in args as 1.0 or 0.0.
    record(QStringLiteral("text"), {x, y, maxWidth, condense ? 1.0 : 0.0}, text);
    PainterGraphics::drawText(text, x, y, maxWidth, condense);
}

void RecordingGraphics::drawTextBox(const QString& text, double x, double y, double w, double h,
                                    TextAlign align, bool wrap)
{
    // The alignment is stored as its enum's integer value.
    record(QStringLiteral("textbox"), {x, y, w, h, double(int(align)), wrap ? 1.0 : 0.0}, text);
    // textBoxLines gives rectangles relative to the box; shifting them by x,y puts them in the
    // call's coordinates. They go onto last(), so the record call has to come first.
    for (const QRectF& line : textBoxLines(text, w, align, wrap))
        ops_->last().lines.append(line.translated(x, y));
    PainterGraphics::drawTextBox(text, x, y, w, h, align, wrap);
}

void RecordingGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    record(QStringLiteral("line"), {x1, y1, x2, y2});
    PainterGraphics::drawLine(x1, y1, x2, y2);
}

void RecordingGraphics::fillRect(double x, double y, double w, double h)
{
    record(QStringLiteral("rect"), {x, y, w, h});
    PainterGraphics::fillRect(x, y, w, h);
}

void RecordingGraphics::clearRect(double x, double y, double w, double h)
{
    record(QStringLiteral("clear"), {x, y, w, h});
    PainterGraphics::clearRect(x, y, w, h);
}

void RecordingGraphics::fillOval(double x, double y, double w, double h)
{
    record(QStringLiteral("oval"), {x, y, w, h});
    PainterGraphics::fillOval(x, y, w, h);
}

void RecordingGraphics::fillRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    record(QStringLiteral("roundrect"), {x, y, w, h, arcW, arcH});
    PainterGraphics::fillRoundRect(x, y, w, h, arcW, arcH);
}

void RecordingGraphics::drawRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    record(QStringLiteral("stroke-roundrect"), {x, y, w, h, arcW, arcH});
    PainterGraphics::drawRoundRect(x, y, w, h, arcW, arcH);
}

void RecordingGraphics::fillPolygon(const QVector<QPointF>& points)
{
    QVector<double> args;
    // The points are flattened into x0, y0, x1, y1 and so on.
    for (const QPointF& p : points)
        args << p.x() << p.y();
    record(QStringLiteral("polygon"), args);
    PainterGraphics::fillPolygon(points);
}

void RecordingGraphics::fillArc(double cx, double cy, double w, double h, double rotation, double start,
                                double sweep)
{
    record(QStringLiteral("arc"), {cx, cy, w, h, rotation, start, sweep});
    PainterGraphics::fillArc(cx, cy, w, h, rotation, start, sweep);
}

void RecordingGraphics::drawPicture(const Picture& pic, double dx, double dy, double dw, double dh,
                                    double sx, double sy, double sw, double sh)
{
    // The text is empty, and the op keeps the address of the picture it was given.
    record(QStringLiteral("picture"), {dx, dy, dw, dh, sx, sy, sw, sh}, QString(), &pic);
    PainterGraphics::drawPicture(pic, dx, dy, dw, dh, sx, sy, sw, sh);
}

} // namespace platform
