/*
 * Draws the program's full-colour pictures with QPainter into images from art::blank and writes
 * them as PNGs with savePng: the app icon, a picture of a sibling program, a news picture and one
 * download badge per language. One Clock value and drawClock draw the same stopwatch at any size
 * for both the app icon and the news picture, with every dimension scaled from the dial radius.
 * writeThemeIcons draws the 512 px app icon once and scales it down into each size folder of an
 * icon theme, creating the folders first. writeIllustrations writes the remaining pictures into
 * one folder. Each picture function opens its own painter and sets its render hints through
 * prepare before drawing.
 */
#include "Canvas.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>
#include <numbers>
#include <utility>

namespace {

constexpr qreal kPi = std::numbers::pi;

// Angle 0 is twelve o'clock and grows clockwise; screen y grows downward, so the cosine is
// negated. Example: 90 degrees at radius 10 gives centre + (10, 0), which is three o'clock.
QPointF onDial(QPointF centre, qreal radius, qreal clockwiseDeg)
{
    const qreal a = clockwiseDeg * kPi / 180;
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterPath roundedRect(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// One stopwatch design for the app icon and the promotion picture, so the
// two read as the same product. All sizes are relative to the dial radius.
struct Clock {
    QPointF centre;
    qreal radius;
    // In degrees. drawClock uses it both for the accent sector and for the hand's angle, so the
    // hand always lies on the sector's edge.
    qreal span = 110;   // remaining time, clockwise from twelve
    QColor body = QColor(236, 239, 243);
    QColor ink = QColor(44, 52, 64);
    QColor accentLight = QColor(255, 170, 70);
    QColor accentDark = QColor(242, 112, 32);
};

void drawClock(QPainter& p, const Clock& c)
{
    // The design is laid out for a 160-unit radius. A radius of 158 gives u of about 0.99, and 82
    // gives 0.5125.
    const qreal u = c.radius / 160;
    const QPointF ctr = c.centre;

    // Crown, stem and the two side buttons go first so the rim overlaps them.
    p.setPen(Qt::NoPen);
    p.setBrush(c.body.darker(108));
    // The stem runs from 30u above the rim to 4u below its top, so the rim drawn later hides its
    // base.
    p.drawRoundedRect(QRectF(ctr.x() - 16 * u, ctr.y() - c.radius - 30 * u, 32 * u, 34 * u), 4 * u, 4 * u);
    p.setBrush(c.body);
    // The crown spans radius+58u to radius+26u, overlapping the stem's top by 4u.
    p.drawRoundedRect(QRectF(ctr.x() - 36 * u, ctr.y() - c.radius - 58 * u, 72 * u, 32 * u), 10 * u, 10 * u);
    // Buttons at ten-thirty and one-thirty. Each is centred 10u outside the rim and rotated to
    // point outward. Its rectangle reaches 16u outward and 10u inward, so its inner end meets the
    // rim and is covered by it.
    for (const qreal side : {-45.0, 45.0}) {
        p.save();
        p.translate(onDial(ctr, c.radius + 10 * u, side));
        p.rotate(side);
        p.drawRoundedRect(QRectF(-14 * u, -16 * u, 28 * u, 26 * u), 6 * u, 6 * u);
        p.restore();
    }

    // Rim, then a face that darkens slightly towards its edge.
    p.setBrush(c.body);
    p.drawEllipse(ctr, c.radius, c.radius);
    // The gradient centre is offset up and left, so the face is lightest at its upper left.
    QRadialGradient face(ctr - QPointF(30 * u, 40 * u), c.radius * 1.3);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(226, 231, 237));
    p.setBrush(face);
    // The 14u of body left uncovered by the face shows as the rim.
    const qreal faceR = c.radius - 14 * u;
    p.drawEllipse(ctr, faceR, faceR);

    QLinearGradient accent(ctr - QPointF(0, faceR), ctr + QPointF(faceR, faceR));
    accent.setColorAt(0, c.accentLight);
    accent.setColorAt(1, c.accentDark);
    p.setBrush(accent);
    // Kept 12u inside the face so a margin of face shows around the coloured sector.
    p.drawPath(art::sector(ctr, faceR - 12 * u, 0, c.span));

    // Twelve ticks, one every 30 degrees. When i % 3 == 0 (twelve, three, six, nine) the tick is
    // thicker (9u against 5u) and starts further in (30u against 22u). Every tick ends 10u inside
    // the face edge.
    for (int i = 0; i < 12; ++i) {
        const bool major = i % 3 == 0;
        p.setPen(QPen(c.ink, (major ? 9 : 5) * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(onDial(ctr, faceR - (major ? 30 : 22) * u, i * 30), onDial(ctr, faceR - 10 * u, i * 30));
    }

    p.setPen(QPen(c.ink, 14 * u, Qt::SolidLine, Qt::RoundCap));
    // The hand stops 36u short of the face edge, just inside where the major ticks begin.
    p.drawLine(ctr, onDial(ctr, faceR - 36 * u, c.span));
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    // The hub is drawn after the hand so it covers the hand's round cap. The accent dot goes on
    // top of the hub.
    p.drawEllipse(ctr, 17 * u, 17 * u);
    p.setBrush(c.accentDark);
    p.drawEllipse(ctr, 7 * u, 7 * u);
}

QImage appIcon()
{
    QImage image = art::blank(512, 512);
    QPainter p(&image);
    prepare(p);

    // The tile leaves 20 px above it and 28 px below, which makes room for the shadow cast 8 px
    // down.
    const QRectF tile(24, 20, 464, 464);
    const QPainterPath shape = roundedRect(tile, 104);
    art::dropShadow(p, shape, QPointF(0, 8), 18, QColor(0, 0, 0, 90));

    QLinearGradient slate(tile.topLeft(), tile.bottomLeft());
    slate.setColorAt(0, QColor(84, 99, 118));
    slate.setColorAt(1, QColor(31, 38, 49));
    p.fillPath(shape, slate);
    // A faint inner rim keeps the tile edge visible on dark desktops.
    p.setPen(QPen(QColor(255, 255, 255, 46), 3));
    p.setBrush(Qt::NoBrush);
    // The inset equals half the 3 px pen, so the stroke lies inside the tile's edge. The corner
    // radius shrinks by the same 1.5 (104 to 102.5) so both outlines stay concentric.
    p.drawPath(roundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), 102.5));

    // The centre is 30 px below the tile's centre (252), which leaves room for the crown above the
    // dial.
    Clock clock{QPointF(256, 282), 158};
    // The shadow follows the dial disc only, not the crown or the buttons.
    art::dropShadow(p, [&] {
        QPainterPath s;
        s.addEllipse(clock.centre, clock.radius, clock.radius);
        return s;
    }(), QPointF(0, 10), 20, QColor(0, 0, 0, 110));
    drawClock(p, clock);
    return image;
}

QImage storeBadge(const QString& text, qreal pixelSize)
{
    QImage image = art::blank(156, 40);
    QPainter p(&image);
    prepare(p);

    p.setPen(QPen(QColor(166, 166, 166), 1));
    p.setBrush(Qt::black);
    // The 0.5 offsets put the 1 px border on pixel centres, so it stays sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 155, 39), 8, 8);

    // A download mark gives the badge its familiar call-to-action shape.
    const QPointF mark(19, 20);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mark, 10, 10);
    p.drawLine(mark + QPointF(0, -5.5), mark + QPointF(0, 4.5));
    p.drawPolyline(QPolygonF({mark + QPointF(-4, 0.5), mark + QPointF(0, 4.8), mark + QPointF(4, 0.5)}));

    p.setPen(Qt::white);
    p.setFont(art::font(pixelSize, false, QFont::SemiCondensed));
    // The text is centred in the area to the right of the download mark.
    p.drawText(QRectF(34, 0, 116, 40), Qt::AlignCenter, text);
    return image;
}

QImage siblingPicture()
{
    // Layers are painted back to front: background, back window, main window with its shadow, then
    // the small timer last so it overlaps both windows.
    QImage image = art::blank(267, 166);
    QPainter p(&image);
    prepare(p);

    QLinearGradient ground(0, 0, 267, 166);
    ground.setColorAt(0, QColor(40, 56, 104));
    ground.setColorAt(1, QColor(104, 62, 146));
    p.fillRect(image.rect(), ground);

    const QColor colours[] = {QColor(255, 146, 48), QColor(64, 186, 120), QColor(80, 146, 240),
                              QColor(232, 84, 112)};

    // A second window behind the main one says "many timers at once".
    const QRectF back(176, 10, 80, 62);
    art::dropShadow(p, roundedRect(back, 7), QPointF(0, 3), 8, QColor(0, 0, 0, 90));
    p.fillPath(roundedRect(back, 7), QColor(236, 238, 244));
    {
        const QPointF c(back.right() - 22, back.center().y() - 3);
        p.setPen(QPen(QColor(206, 210, 220), 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 14, 14);
        p.setPen(QPen(colours[3], 5, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles are in sixteenths of a degree. A start of 90 is twelve o'clock, and a
        // negative span runs clockwise, here through 250 degrees.
        p.drawArc(QRectF(c.x() - 14, c.y() - 14, 28, 28), 90 * 16, -250 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(198, 203, 214));
        p.drawRoundedRect(QRectF(c.x() - 12, back.bottom() - 14, 24, 4), 2, 2);
    }

    const QRectF win(14, 26, 198, 126);
    const QPainterPath winShape = roundedRect(win, 9);
    art::dropShadow(p, winShape, QPointF(0, 5), 12, QColor(0, 0, 0, 120));
    p.fillPath(winShape, QColor(250, 250, 252));

    // The clip gives the title bar and sidebar fills the window's rounded corners. It is restored
    // before the title-bar dots are drawn.
    p.save();
    p.setClipPath(winShape);
    p.fillRect(QRectF(win.left(), win.top(), win.width(), 16), QColor(230, 233, 239));
    p.fillRect(QRectF(win.left(), win.top() + 16, 44, win.height() - 16), QColor(240, 242, 247));
    p.restore();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(176, 182, 194));
        p.drawEllipse(QPointF(win.left() + 9 + i * 8, win.top() + 8), 2.6, 2.6);
    }

    for (int i = 0; i < 4; ++i) {
        const qreal y = win.top() + 28 + i * 15;
        p.setBrush(colours[i]);
        p.drawEllipse(QPointF(win.left() + 10, y), 3.2, 3.2);
        p.setBrush(QColor(198, 203, 214));
        // Rows alternate between bar widths of 20 and 14.
        p.drawRoundedRect(QRectF(win.left() + 17, y - 2, 20 - (i % 2) * 6, 4), 2, 2);
    }

    const QString times[] = {QStringLiteral("25:00"), QStringLiteral("04:30"), QStringLiteral("12:15")};
    const qreal fractions[] = {0.72, 0.35, 0.55};
    for (int i = 0; i < 3; ++i) {
        const QRectF card(win.left() + 52 + i * 48, win.top() + 24, 42, 58);
        p.setPen(QPen(QColor(226, 229, 236), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        const QPointF c(card.center().x(), card.top() + 22);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(226, 229, 236), 4));
        p.drawEllipse(c, 13, 13);
        p.setPen(QPen(colours[i], 4, Qt::SolidLine, Qt::RoundCap));
        // The fraction of a full turn, truncated to an int. For example, 0.72 gives -4147
        // sixteenths, about 259 degrees clockwise.
        p.drawArc(QRectF(c.x() - 13, c.y() - 13, 26, 26), 90 * 16, int(-360 * 16 * fractions[i]));
        p.setPen(QColor(52, 58, 72));
        p.setFont(art::font(10, true, QFont::SemiCondensed));
        p.drawText(QRectF(card.left(), card.bottom() - 17, card.width(), 14), Qt::AlignCenter, times[i]);
    }

    for (int i = 0; i < 2; ++i) {
        const qreal y = win.top() + 94 + i * 15;
        const QRectF track(win.left() + 52, y, 138, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(228, 231, 238));
        p.drawRoundedRect(track, 3, 3);
        p.setBrush(colours[i == 0 ? 2 : 1]);
        // The first track uses colour 2 filled to 62%, the second uses colour 1 filled to 30%.
        p.drawRoundedRect(QRectF(track.left(), y, track.width() * (i == 0 ? 0.62 : 0.3), 6), 3, 3);
    }

    // A compact timer floating in front, as the sibling also offers it.
    const QRectF mini(180, 126, 80, 30);
    art::dropShadow(p, roundedRect(mini, 8), QPointF(0, 3), 8, QColor(0, 0, 0, 120));
    QLinearGradient slate(mini.topLeft(), mini.bottomLeft());
    slate.setColorAt(0, QColor(72, 84, 99));
    slate.setColorAt(1, QColor(38, 46, 57));
    p.fillPath(roundedRect(mini, 8), slate);
    p.setPen(Qt::white);
    p.setFont(art::font(15, true));
    // The text box is cut 18 px on the right to leave room for the green dot centred 12 px from
    // that edge.
    p.drawText(mini.adjusted(6, 0, -18, 0), Qt::AlignCenter, QStringLiteral("12:00"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 180, 88));
    p.drawEllipse(QPointF(mini.right() - 12, mini.center().y()), 7, 7);
    return image;
}

QImage newsPicture()
{
    QImage image = art::blank(390, 260);
    QPainter p(&image);
    prepare(p);

    QLinearGradient ground(0, 0, 390, 260);
    ground.setColorAt(0, QColor(38, 58, 128));
    ground.setColorAt(0.55, QColor(118, 66, 160));
    ground.setColorAt(1, QColor(240, 118, 92));
    p.fillRect(image.rect(), ground);

    // Fixed bokeh positions rather than random ones, for identical reruns.
    struct Blob { qreal x, y, r; int alpha; };
    // Each blob is a radial glow that fades from the given alpha at its centre to fully
    // transparent at radius r.
    const Blob blobs[] = {{40, 210, 60, 22}, {340, 40, 70, 20}, {330, 220, 40, 26},
                          {70, 40, 30, 18}, {270, 130, 90, 12}};
    p.setPen(Qt::NoPen);
    for (const Blob& b : blobs) {
        QRadialGradient glow(QPointF(b.x, b.y), b.r);
        glow.setColorAt(0, QColor(255, 255, 255, b.alpha));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }

    Clock clock{QPointF(195, 142), 82};
    // Overrides the default span of 110 degrees.
    clock.span = 140;
    QPainterPath disc;
    disc.addEllipse(clock.centre, clock.radius, clock.radius);
    art::dropShadow(p, disc, QPointF(0, 8), 16, QColor(20, 10, 40, 120));
    drawClock(p, clock);

    struct Twinkle { qreal x, y, size; int alpha; };
    const Twinkle twinkles[] = {{82, 92, 16, 255}, {318, 96, 20, 255}, {296, 196, 11, 230},
                                {110, 196, 10, 220}, {58, 150, 6, 200}, {350, 150, 7, 210},
                                {262, 38, 9, 230}, {132, 34, 7, 200}};
    for (const Twinkle& t : twinkles) {
        // A faint halo behind each sparkle, at a quarter of the sparkle's alpha (255 gives 63) and
        // 0.55 of its size.
        p.setBrush(QColor(255, 255, 255, t.alpha / 4));
        p.drawEllipse(QPointF(t.x, t.y), t.size * 0.55, t.size * 0.55);
        p.setBrush(QColor(255, 250, 235, t.alpha));
        p.drawPath(art::sparkle(QPointF(t.x, t.y), t.size));
    }
    const QPointF dots[] = {{100, 120}, {300, 60}, {330, 120}, {70, 186}, {250, 230}, {150, 226}};
    p.setBrush(QColor(255, 255, 255, 190));
    for (const QPointF& d : dots)
        p.drawEllipse(d, 1.8, 1.8);
    return image;
}

} // namespace

namespace art {

void writeThemeIcons(const QString& hicolorDir, const QString& iconName)
{
    // The sizes launchers, menus and docks ask the icon theme for.
    const QImage icon = appIcon();
    // The app icon is drawn once at 512 px and scaled down for every listed size.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // Both %2 markers take the same argument, so 48 gives ".../48x48/apps".
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(hicolorDir).arg(size);
        // A folder that cannot be created throws and stops any remaining sizes.
        if (!QDir().mkpath(dir))
            throw std::runtime_error("cannot create " + dir.toStdString());
        savePng(icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                dir + '/' + iconName + ".png");
    }
}

void writeIllustrations(const QString& dir)
{
    savePng(appIcon(), dir + "/AppIcon.png");
    savePng(siblingPicture(), dir + "/Kairex.png");
    savePng(newsPicture(), dir + "/PicNews.png");

    // Only the badge of the current language is ever shown, so each one
    // gets the largest text that fits rather than a shared size.
    const std::pair<const char*, QString> badges[] = {
        {"MAS_DE", QStringLiteral("Im Store laden")},
        {"MAS_EN", QStringLiteral("Get it on the Store")},
        {"MAS_FR", QStringLiteral("Disponible sur le Store")},
    };
    for (const auto& [name, text] : badges) {
        // The font flags match storeBadge's own font call, so the size measured here is the size
        // that gets drawn.
        const qreal px = fittingPixelSize({text}, 112, 14, 9, false, QFont::SemiCondensed);
        // The file name comes from the ASCII key, for example MAS_DE.png.
        savePng(storeBadge(text, px), dir + '/' + QLatin1String(name) + ".png");
    }
}

} // namespace art
