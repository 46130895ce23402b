/*
 * Holds the shared pictures and the drawing helpers that buttons and labels use. ZRDrawIcon draws
 * an icon recoloured in the graphics' current colour at its horizontal scale, taking each
 * recoloured picture from a small kept list. ZRTimeCells gives every character of a time text a
 * fixed cell, one digit wide or one colon wide, and ZRDrawTime centres each digit in its cell so
 * that the digits do not shift as the time changes. ZRmaskColor picks a dark or light grey to
 * match the system appearance.
 */
#include "controls/ZRGlobale.h"

#include "platform/System.h"

#include <vector>

namespace ZRGlobale {

platform::PicturePtr BlurMask;
platform::PicturePtr LabelMask;

namespace {
platform::Picture scaledWorkingPicture(const platform::Picture& pic, double s)
{
    // Pixels are scaled by s and the resolution by the same factor: a 16-point icon at scale 2
    // becomes 32 pixels at 144.
    platform::Picture working(int(pic.width() * s), int(pic.height() * s), platform::Picture::Ground::White);
    working.setResolution(int(72 * s));
    return working;
}

platform::PicturePtr tintedIcon(const platform::Picture& pic, platform::Color color, double s)
{
    platform::Picture mask = scaledWorkingPicture(pic, s);
    {
        auto mg = mask.graphics();
        mg->setColor(platform::Color::rgb(255, 255, 255));
        // The mask is the icon drawn over white, and the tint is a solid fill of the colour;
        // applying one to the other gives the colour in the icon's shape.
        mg->fillRect(0, 0, pic.width(), pic.height());
        mg->drawPicture(pic, 0, 0);
    }

    auto tint = std::make_shared<platform::Picture>(scaledWorkingPicture(pic, s));
    {
        auto tg = tint->graphics();
        tg->setColor(color);
        tg->fillRect(0, 0, pic.width(), pic.height());
    }
    tint->applyMask(mask);
    return tint;
}

// Buttons repaint their icons in the same few colours, and tinting makes two
// working pictures: the results are kept. An icon is never drawn into once
// made, so the picture stands for its pixels.
struct KeptTint {
    std::weak_ptr<platform::Picture> icon;
    platform::Color color;
    double scale;
    platform::PicturePtr tinted;
};

// Every icon in its idle, hovered and active colours, and the steps of a pulse.
constexpr std::size_t kMostKeptTints = 64;

const platform::Picture& keptTint(const platform::PicturePtr& pic, platform::Color color, double s)
{
    static std::vector<KeptTint> kept;
    for (const KeptTint& k : kept) {
        // An entry whose icon has been freed locks to null and never matches, because ZRDrawIcon
        // never passes a null icon.
        if (k.color == color && k.scale == s && k.icon.lock() == pic)
            return *k.tinted;
    }
    if (kept.size() >= kMostKeptTints)
        kept.clear();
    kept.push_back({pic, color, s, tintedIcon(*pic, color, s)});
    return *kept.back().tinted;
}
} // namespace

void ZRDrawIcon(platform::Graphics& g, const platform::PicturePtr& pic, int x, int y)
{
    if (!pic)
        return;
    // The tint colour and scale are read from the graphics, so the caller sets the colour before
    // drawing.
    g.drawPicture(keptTint(pic, g.color(), g.scaleX()), x, y);
}

void ZRDrawTime(platform::Graphics& g, const QString& text, int x, int y)
{
    const QVector<int> cells = ZRTimeCells(g, text, x);
    for (int i = 0; i < text.size(); ++i) {
        const QString ch(text.at(i));
        if (ch == QLatin1String(":")) {
            g.drawText(ch, cells.at(i), y);
        } else {
            const int w = int(g.textWidth(ch));
            // Each digit is centred in its cell: in a cell 10 wide, a digit 6 wide is drawn 2
            // points in. Colons start at their cell's left edge. The list holds one more edge than
            // there are characters, so i + 1 always exists.
            g.drawText(ch, cells.at(i) + (cells.at(i + 1) - cells.at(i) - w) / 2.0, y);
        }
    }
}

QVector<int> ZRTimeCells(platform::Graphics& g, const QString& text, int x)
{
    // Every character other than a colon takes the width of "0". For "12:05" at x = 0, with 10 for
    // a digit and 4 for the colon, the edges are 0, 10, 20, 24, 34 and 44.
    const int cell = int(g.textWidth(QStringLiteral("0")));
    const int colon = int(g.textWidth(QStringLiteral(":")));
    QVector<int> edges{x};
    for (const QChar ch : text)
        edges.append(edges.last() + (ch == QLatin1Char(':') ? colon : cell));
    return edges;
}

platform::Color ZRmaskColor()
{
    // Dark grey under a dark appearance, light grey otherwise.
    return platform::isDarkAppearance() ? platform::Color::rgb(32, 32, 32)
                                        : platform::Color::rgb(232, 232, 232);
}

} // namespace ZRGlobale
