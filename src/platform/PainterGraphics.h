#pragma once

#include "Graphics.h"

#include <QFont>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QTextLayout;

namespace platform {

// Graphics drawn with a QPainter on a widget or an image.
class PainterGraphics : public Graphics {
public:
    // Draws with an existing painter; width and height are in points.
    PainterGraphics(QPainter& painter, double width, double height, double deviceScale);
    // Owns a painter on the device (a picture's image); the part of
    // deviceScale that the device's own pixel ratio does not give is applied
    // here, so that width and height stay in points.
    PainterGraphics(QPaintDevice& device, double width, double height, double deviceScale);
    ~PainterGraphics() override;

    double width() const override { return width_; }
    double height() const override { return height_; }
    double scaleX() const override { return deviceScale_ * scaleX_; }
    void setScale(double sx, double sy) override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    void setFontName(const QString& name) override;
    void setTextSize(double points) override;
    double textSize() const override { return textSize_; }
    double shownTextSize() const override;
    void setBold(bool bold) override;
    bool bold() const override { return bold_; }
    void setItalic(bool italic) override;
    bool italic() const override { return italic_; }
    void setUnderline(bool underline) override;
    QString fontDescription() const override;

    double textWidth(const QString& text) const override;
    double textHeight(const QString& text, double wrapWidth) const override;
    double textAscent() const override;
    double textCapHeight() const override;
    void drawText(const QString& text, double x, double y, double maxWidth, bool condense) override;

    void drawTextBox(const QString& text, double x, double y, double w, double h, TextAlign align,
                     bool wrap) override;
    QVector<QRectF> textBoxLines(const QString& text, double w, TextAlign align, bool wrap) const override;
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
    std::unique_ptr<Graphics> clip(double x, double y, double w, double h) override;
    std::unique_ptr<Graphics> clipRoundRect(double x, double y, double w, double h, double arcW,
                                            double arcH) override;

    // The font this context draws with: "System" resolved, size in points.
    const QFont& font() const;

    // The part of the painter's device that is being repainted, in the
    // painter's own coordinates; nothing is drawn outside it anyway. Empty:
    // the whole device.
    void setRepaintedRegion(const QRegion& region) { repainted_ = region; }

protected:
    QPainter& painter() { return *painter_; }

private:
    PainterGraphics(QPainter& painter, double width, double height, double deviceScale,
                    const PainterGraphics& parent);
    void applyState();
    bool outsideRepaintedRegion(const QString& text, double x, double y) const;
    double defaultTextSize() const;
    std::vector<std::unique_ptr<QTextLayout>> layOutTextBox(const QString& text, double w, TextAlign align,
                                                           bool wrap) const;
    bool isSmallSystemFont() const;
    template <class T>
    void changeFont(T& setting, const T& value);
    std::unique_ptr<Graphics> childAt(double x, double y, double w, double h);
    void drawPictureAtPixelSize(const QImage& image, const QRectF& destination, const QRectF& source);

    std::unique_ptr<QPainter> ownedPainter_;
    QPainter* painter_;
    QTransform base_;
    double width_;
    double height_;
    double deviceScale_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    Color color_;
    QString fontName_ = QStringLiteral("System");
    double textSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    mutable std::optional<QFont> font_;
    QRegion repainted_;
    bool restoresPainter_ = false;
};

// The desktop's interface font, which the "System" font name stands for;
// "SmallSystem" is the same font at its small size.
QFont systemFont();

} // namespace platform
