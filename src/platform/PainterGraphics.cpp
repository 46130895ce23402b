#include "PainterGraphics.h"

#include "Picture.h"
#include "TextImages.h"
#include "TextLayouts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

namespace platform {

QFont systemFont()
{
    return QGuiApplication::font();
}

void Graphics::drawPicture(const Picture& pic, double x, double y)
{
    drawPicture(pic, x, y, pic.width(), pic.height(), 0, 0, pic.pixelWidth(), pic.pixelHeight());
}

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height, double deviceScale)
    : painter_(&painter), base_(painter.transform()), width_(width), height_(height),
      deviceScale_(deviceScale)
{
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
}

PainterGraphics::PainterGraphics(QPaintDevice& device, double width, double height, double deviceScale)
    : ownedPainter_(std::make_unique<QPainter>(&device)), painter_(ownedPainter_.get()),
      base_(QTransform::fromScale(deviceScale / device.devicePixelRatioF(),
                                  deviceScale / device.devicePixelRatioF())),
      width_(width), height_(height), deviceScale_(deviceScale)
{
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
}

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height, double deviceScale,
                                 const PainterGraphics& parent)
    : painter_(&painter), width_(width), height_(height), deviceScale_(deviceScale),
      color_(parent.color_), fontName_(parent.fontName_), textSize_(parent.textSize_),
      bold_(parent.bold_), italic_(parent.italic_),
      underline_(parent.underline_), repainted_(parent.repainted_), restoresPainter_(true)
{
    painter_->save();
}

PainterGraphics::~PainterGraphics()
{
    if (restoresPainter_)
        painter_->restore();
}

void PainterGraphics::setScale(double sx, double sy)
{
    scaleX_ = sx;
    scaleY_ = sy;
}

void PainterGraphics::setFontName(const QString& name)
{
    changeFont(fontName_, name);
}

void PainterGraphics::setTextSize(double points)
{
    changeFont(textSize_, points);
}

void PainterGraphics::setBold(bool bold)
{
    changeFont(bold_, bold);
}

void PainterGraphics::setItalic(bool italic)
{
    changeFont(italic_, italic);
}

void PainterGraphics::setUnderline(bool underline)
{
    changeFont(underline_, underline);
}

QString PainterGraphics::fontDescription() const
{
    return font().toString();
}

template <class T>
void PainterGraphics::changeFont(T& setting, const T& value)
{
    if (setting == value)
        return;
    setting = value;
    font_.reset();
}

bool PainterGraphics::isSmallSystemFont() const
{
    return fontName_.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0;
}

double PainterGraphics::defaultTextSize() const
{
    const int general = QFontInfo(systemFont()).pixelSize();
    // The small variant keeps the proportion of the usual 13 and 11 points.
    return isSmallSystemFont() ? std::round(general * 11.0 / 13.0) : general;
}

double PainterGraphics::shownTextSize() const
{
    return textSize_ > 0 ? textSize_ : defaultTextSize();
}

// Made when first needed after a change: the figures draw and measure a
// character at a time with the same font.
const QFont& PainterGraphics::font() const
{
    if (font_)
        return *font_;
    QFont f = fontName_.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 || isSmallSystemFont()
        ? systemFont()
        : QFont(fontName_);
    const double size = shownTextSize();
    // One point is one logical pixel whatever the device's resolution.
    const int dpi = painter_->device() ? painter_->device()->logicalDpiY() : 96;
    f.setPointSizeF(std::max(0.01, size * 72.0 / dpi));
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    font_ = f;
    return *font_;
}

void PainterGraphics::applyState()
{
    painter_->setTransform(QTransform::fromScale(scaleX_, scaleY_) * base_);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(color_.toQColor());
}

namespace {
struct MeasuredText {
    QFont font;
    int dpi;
    QString text;

    bool operator==(const MeasuredText&) const = default;
};

size_t qHash(const MeasuredText& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.dpi, key.text);
}
} // namespace

// Measuring large text loads and hints its glyphs again every time (Qt keeps
// no glyphs above 64 pixels); the figures measure the same few texts at every
// repaint, so their widths are kept.
double PainterGraphics::textWidth(const QString& text) const
{
    static QHash<MeasuredText, double> widths;
    const MeasuredText key{font(), painter_->device()->logicalDpiX(), text};
    if (const auto found = widths.constFind(key); found != widths.constEnd())
        return *found;
    if (widths.size() >= 512)
        widths.clear();
    return *widths.insert(key, QFontMetricsF(key.font, painter_->device()).horizontalAdvance(text));
}

double PainterGraphics::textHeight(const QString& text, double wrapWidth) const
{
    const QFontMetricsF metrics(font(), painter_->device());
    if (wrapWidth <= 0)
        return metrics.height() * double(text.count(QLatin1Char('\n')) + 1);
    return metrics.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, text).height();
}

double PainterGraphics::textAscent() const
{
    return QFontMetricsF(font(), painter_->device()).ascent();
}

double PainterGraphics::textCapHeight() const
{
    return QFontMetricsF(font(), painter_->device()).capHeight();
}

// Laying a text out costs more than anything else a repaint does with it,
// clipped away or not (a kept image of large text is only copied, and
// clipped). The text is taken to reach a quarter of its size beyond the
// font's ascent and descent, and its whole size either side.
bool PainterGraphics::outsideRepaintedRegion(const QString& text, double x, double y) const
{
    if (repainted_.isEmpty())
        return false;
    const double size = shownTextSize();
    const QFontMetricsF metrics(font(), painter_->device());
    const double above = metrics.ascent() + size / 4;
    const double below = metrics.descent() + size / 4;
    const QRectF reach(x - size, y - above, textWidth(text) + 2 * size, above + below);
    return !repainted_.intersects(painter_->transform().mapRect(reach).toAlignedRect());
}

void PainterGraphics::drawText(const QString& text, double x, double y, double maxWidth, bool condense)
{
    if (textSize_ < 0)
        return;
    applyState();
    const QFont& f = font();
    painter_->setFont(f);
    painter_->setPen(color_.toQColor());
    QString shown = text;
    if (maxWidth > 0 && condense)
        shown = QFontMetricsF(f, painter_->device()).elidedText(text, Qt::ElideRight, maxWidth);
    const double pixelSize = shownTextSize();
    if (TextImages::draw(*painter_, f, pixelSize, color_.toQColor(), shown, QPointF(x, y)))
        return;
    if (outsideRepaintedRegion(shown, x, y))
        return;
    TextLayouts::draw(*painter_, shown, QPointF(x, y));
}

namespace {
// How much of a line its wrapped continuation hangs under: a leading mark
// with the spaces after it, or a leading indent; none for a line that starts
// with a word.
int hangingIndentLength(const QString& line)
{
    int end = !line.isEmpty() && !line[0].isSpace() && !line[0].isLetterOrNumber() ? 1 : 0;
    const int mark = end;
    while (end < line.size() && line[end].isSpace())
        ++end;
    return end > mark ? end : 0;
}
} // namespace

// One layout per written line, its rows on whole pixels one under the other
// as Qt sets a text box, each aligned within the width it has.
std::vector<std::unique_ptr<QTextLayout>> PainterGraphics::layOutTextBox(const QString& text, double w,
                                                                         TextAlign align, bool wrap) const
{
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    double top = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(line, font(), painter_->device());
        layout->setTextOption(option);
        const int hanging = wrap && align == TextAlign::Left ? hangingIndentLength(line) : 0;
        double hang = 0;
        layout->beginLayout();
        for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
            const double indent = row.lineNumber() == 0 ? 0 : hang;
            row.setLineWidth(w - indent);
            if (row.lineNumber() == 0)
                hang = row.cursorToX(hanging);
            const double room = w - indent - row.naturalTextWidth();
            const double shift = align == TextAlign::Centre ? room / 2 : align == TextAlign::Right ? room : 0;
            top = std::ceil(top);
            row.setPosition(QPointF(indent + shift, top));
            top += row.height();
        }
        layout->endLayout();
        paragraphs.push_back(std::move(layout));
    }
    return paragraphs;
}

QVector<QRectF> PainterGraphics::textBoxLines(const QString& text, double w, TextAlign align, bool wrap) const
{
    QVector<QRectF> lines;
    for (const auto& paragraph : layOutTextBox(text, w, align, wrap)) {
        for (int i = 0; i < paragraph->lineCount(); ++i) {
            const QTextLine row = paragraph->lineAt(i);
            if (row.naturalTextWidth() > 0)
                lines.append(QRectF(row.position(), QSizeF(row.naturalTextWidth(), row.height())));
        }
    }
    return lines;
}

void PainterGraphics::drawTextBox(const QString& text, double x, double y, double w, double h,
                                  TextAlign align, bool wrap)
{
    if (textSize_ < 0)
        return;
    applyState();
    painter_->setPen(color_.toQColor());
    painter_->save();
    painter_->setClipRect(QRectF(x, y, w, h), Qt::IntersectClip);
    for (const auto& paragraph : layOutTextBox(text, w, align, wrap))
        paragraph->draw(painter_, QPointF(x, y));
    painter_->restore();
}

void PainterGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    applyState();
    // Lines cover whole pixel rows and columns, as on the framework's grid.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setPen(QPen(color_.toQColor(), 1));
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    painter_->setRenderHint(QPainter::Antialiasing, true);
}

// Qt's raster engine blends a see-through fill of more than 96 rows on its
// thread pool, which wakes several threads for a few microseconds of work at
// every repaint: such a fill goes in bands of 64 device rows instead.
void PainterGraphics::fillRect(double x, double y, double w, double h)
{
    applyState();
    const QColor color = color_.toQColor();
    const double band = 64 / std::max(1e-9, std::abs(painter_->deviceTransform().m22()));
    if (color.alpha() == 255 || h <= band) {
        painter_->fillRect(QRectF(x, y, w, h), color);
        return;
    }
    for (double top = y; top < y + h; top += band)
        painter_->fillRect(QRectF(x, top, w, std::min(band, y + h - top)), color);
}

// Replacing the pixels with clear ones is a plain memory fill; the clear
// composition mode would blend row by row.
void PainterGraphics::clearRect(double x, double y, double w, double h)
{
    applyState();
    const auto mode = painter_->compositionMode();
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->fillRect(QRectF(x, y, w, h), Qt::transparent);
    painter_->setCompositionMode(mode);
}

void PainterGraphics::fillOval(double x, double y, double w, double h)
{
    applyState();
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::fillRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    applyState();
    painter_->drawRoundedRect(QRectF(x, y, w, h), arcW / 2, arcH / 2);
}

void PainterGraphics::drawRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    applyState();
    painter_->setBrush(Qt::NoBrush);
    painter_->setPen(QPen(color_.toQColor(), 1));
    painter_->drawRoundedRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1), arcW / 2, arcH / 2);
}

void PainterGraphics::fillPolygon(const QVector<QPointF>& points)
{
    applyState();
    painter_->drawPolygon(points.constData(), int(points.size()));
}

void PainterGraphics::fillArc(double cx, double cy, double w, double h, double rotation, double start,
                              double sweep)
{
    applyState();
    constexpr double kDegreesPerRadian = 180 / 3.141592653589793;
    QPainterPath sector(QPointF(cx, cy));
    // Qt's angles grow anticlockwise.
    sector.arcTo(QRectF(cx - w / 2, cy - h / 2, w, h), -(rotation + start) * kDegreesPerRadian,
                 -sweep * kDegreesPerRadian);
    sector.closeSubpath();
    painter_->drawPath(sector);
}

void PainterGraphics::drawPicture(const Picture& pic, double dx, double dy, double dw, double dh,
                                  double sx, double sy, double sw, double sh)
{
    applyState();
    const QRectF destination(dx, dy, dw, dh);
    const QRectF source(sx, sy, sw, sh);
    const QTransform toDevice = painter_->deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        painter_->drawImage(destination, pic.image(), source);
        return;
    }
    const QSizeF pixels = toDevice.mapRect(destination).size();
    if (pixels.width() * 2 <= sw && pixels.height() * 2 <= sh) {
        // Scaling a picture far down by sampling drops thin lines: average it down first.
        const QImage shrunk = pic.image().copy(source.toRect()).scaled(
            qRound(pixels.width()), qRound(pixels.height()), Qt::IgnoreAspectRatio,
            Qt::SmoothTransformation);
        drawPictureAtPixelSize(shrunk, destination, shrunk.rect());
    } else if (qFuzzyCompare(pixels.width(), sw) && qFuzzyCompare(pixels.height(), sh)) {
        drawPictureAtPixelSize(pic.image(), destination, source);
    } else {
        painter_->drawImage(destination, pic.image(), source);
    }
}

// One picture pixel to one device pixel: smoothing would only cost.
void PainterGraphics::drawPictureAtPixelSize(const QImage& image, const QRectF& destination,
                                             const QRectF& source)
{
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->drawImage(destination, image, source);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

std::unique_ptr<Graphics> PainterGraphics::clip(double x, double y, double w, double h)
{
    auto child = childAt(x, y, w, h);
    painter_->setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    return child;
}

std::unique_ptr<Graphics> PainterGraphics::clipRoundRect(double x, double y, double w, double h,
                                                         double arcW, double arcH)
{
    auto child = childAt(x, y, w, h);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, w, h), arcW / 2, arcH / 2);
    painter_->setClipPath(shape, Qt::IntersectClip);
    return child;
}

// A context on this painter whose origin is (x, y) of this one; the painter
// is put back when the child goes.
std::unique_ptr<Graphics> PainterGraphics::childAt(double x, double y, double w, double h)
{
    applyState();
    auto child = std::unique_ptr<PainterGraphics>(
        new PainterGraphics(*painter_, w, h, deviceScale_, *this));
    child->base_ = QTransform::fromTranslate(x, y) * QTransform::fromScale(scaleX_, scaleY_) * base_;
    painter_->setTransform(child->base_);
    return child;
}

} // namespace platform
