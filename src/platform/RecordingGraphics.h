#pragma once

#include "PainterGraphics.h"

#include <QImage>
#include <QStringList>
#include <QVector>

namespace platform {

namespace detail {
// Constructed before the painter that draws into it.
struct RecordingImage {
    QImage image_;
};
} // namespace detail

// Graphics for tests: draws into an image of its own (so measuring and
// pixels are real) and records every drawing call with the state it used.
// A test may give it metrics of its own.
class RecordingGraphics : private detail::RecordingImage, public PainterGraphics {
public:
    struct Op {
        QString kind; // "text", "textbox", "rect", "clear", "oval", "roundrect", "stroke-roundrect", "line", "polygon",
                      // "arc", "picture"
        QVector<double> args;
        QString text;
        Color color;
        double textSize = 0;
        bool bold = false;
        bool italic = false;
        const Picture* picture = nullptr;
        // A text box's lines where they were set, in this context's coordinates.
        QVector<QRectF> lines;
    };

    RecordingGraphics(int width, int height, double scale = 1.0);

    const QVector<Op>& ops() const { return *ops_; }
    QVector<Op> ops(const QString& kind) const;
    const QImage& image() const { return image_; }

    void drawText(const QString& text, double x, double y, double maxWidth, bool condense) override;
    void drawTextBox(const QString& text, double x, double y, double w, double h, TextAlign align,
                     bool wrap) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void fillRect(double x, double y, double w, double h) override;
    void clearRect(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void fillRoundRect(double x, double y, double w, double h, double arcW, double arcH) override;
    void drawRoundRect(double x, double y, double w, double h, double arcW, double arcH) override;
    void fillPolygon(const QVector<QPointF>& points) override;
    void fillArc(double cx, double cy, double w, double h, double rotation, double start,
                 double sweep) override;
    void drawPicture(const Picture& pic, double dx, double dy, double dw, double dh, double sx,
                     double sy, double sw, double sh) override;

private:
    void record(const QString& kind, QVector<double> args, const QString& text = QString(),
                const Picture* picture = nullptr);

    std::shared_ptr<QVector<Op>> ops_ = std::make_shared<QVector<Op>>();
};

} // namespace platform
