/*
 * Declares the artwork tool's drawing kit: blank 72 dpi canvases, PNG encoding and saving that
 * leaves unchanged files alone, a fixed font with a check that it is installed, blurs and drop
 * shadows, and star, sparkle and clock-sector paths, along with the writers for each set of
 * pictures.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace art {

// 72 dpi, so every picture is shown at its pixel size by default.
constexpr int kDotsPerMeter = 2835;

QImage blank(int width, int height);
QByteArray pngBytes(const QImage& image);
void savePng(const QImage& image, const QString& path);
void saveBase64Include(const QImage& image, const QString& path);
QImage solidInk(const QImage& painted, QColor ink);

QFont font(qreal pixelSize, bool bold = false, int stretch = QFont::Unstretched);
void requireFonts();

QImage blurred(const QImage& image, int radius);
void dropShadow(QPainter& painter, const QPainterPath& shape, QPointF offset,
                int radius, QColor colour);

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points);
QPainterPath sparkle(QPointF centre, qreal size);
QPainterPath sector(QPointF centre, qreal radius, qreal startDeg, qreal spanDeg);

// Steps down one pixel at a time from maxPx while any text is wider than width. With maxPx 30 and
// minPx 16, it tries 30 through 17 and returns 16 if none of them fit.
qreal fittingPixelSize(const QStringList& texts, qreal width, qreal maxPx, qreal minPx,
                       bool bold, int stretch);

void writeIcons(const QString& pictureDir);
void writeIllustrations(const QString& pictureDir);
// The application icon at the icon theme's sizes: HICOLOR/NxN/apps/NAME.png.
void writeThemeIcons(const QString& hicolorDir, const QString& iconName);
void writeEmbedded(const QString& root);

} // namespace art
