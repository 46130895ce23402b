// The window paints its own background, title and set-up plate, and the
// remaining time as large as it fits.
#include "main/Main.h"

#include "app/NamedPictures.h"
#include "controls/ZRButtonSS.h"
#include "controls/ZRGlobale.h"
#include "controls/ZROption.h"
#include "controls/ZRValueScroll.h"
#include "platform/Canvas.h"

#include <cmath>

using platform::Color;

namespace {
const Color kWhite = Color::rgb(255, 255, 255);

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

void useBoldSystemFont(platform::Graphics& g, double size)
{
    g.setFontName(QStringLiteral("System"));
    g.setBold(true);
    g.setTextSize(size);
}

struct SizeFit {
    QString pattern;
    QString font;
    double room = 0;
    double cap = 0;
    double size = 0;
    double width = 0;
};

// The largest even size below the cap at which the pattern fits g in the bold
// interface font. The answer of the last search is kept: it changes only with
// the view and the desktop's font, while every size tried costs a font of its
// own.
SizeFit fittingSize(platform::Graphics& g, const QString& pattern, double cap)
{
    static SizeFit last;
    const QString font = g.fontDescription();
    if (last.pattern == pattern && last.font == font && last.room == g.width() && last.cap == cap)
        return last;
    double size = 100;
    double width = 0;
    do {
        size -= 2;
        g.setTextSize(size);
        width = g.textWidth(pattern);
    } while (!((width < g.width() - 28 || size < 10) && size < cap));
    last = SizeFit{pattern, font, g.width(), cap, size, width};
    return last;
}

// The remaining time as the figures show it, and the pattern whose width
// sets their size.
struct Figures {
    QString text;
    QString pattern;
};

Figures figuresFor(qint64 d)
{
    const qint64 hours = d < 0 ? 0 : d / 3600;
    const qint64 minutes = d < 0 ? 0 : (d - hours * 3600) / 60;
    const qint64 seconds = d < 0 ? 0 : d - hours * 3600 - minutes * 60;
    if (d > 0 && hours == 0)
        return {twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds), QStringLiteral("00:00")};
    if (d > 0) {
        return {twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds),
                QStringLiteral("00:00:00")};
    }
    return {QStringLiteral("00:00"), QStringLiteral("00:00")};
}
} // namespace

void Main::paint(platform::Graphics& g)
{
    const double w = g.width();
    const double h = g.height();
    int alpha = 0;
    if (IsFloatingWindow) {
        if (!ZRButtonStart->IsStarted) {
            alpha = 32;
        } else if (winActive) {
            alpha = 64;
        } else {
            g.setColor(Color::rgb(34, 46, 58, 92));
            g.fillRect(0, 0, w, 22);
            alpha = 132;
        }
    }
    g.setColor(Color::rgb(34, 46, 58, alpha));
    g.fillRect(0, 0, w, h);
    if (ZRGlobale::BlurMask)
        g.drawPicture(*ZRGlobale::BlurMask, 0, 0, w, h, 0, 0, ZRGlobale::BlurMask->pixelWidth(),
                      ZRGlobale::BlurMask->pixelHeight());

    const QString title = QStringLiteral("ZR Timer");
    useBoldSystemFont(g, 0);
    const int x = int((w - g.textWidth(title)) / 2);
    g.setColor(Color::rgb(16, 16, 16, 128));
    g.drawText(title, x + 1, 15);
    g.setColor(kWhite);
    g.drawText(title, x, 14);

    if (ZRButtonStart->IsStarted || CanvasShow->width() != 0)
        return;
    const ZRValueScroll* last = ZRScrollSecond->visible() ? ZRScrollSecond : ZRScrollMinute;
    const int x0 = last->left() + last->width();
    const int y0 = ZRScrollHour->top() + 6;
    if (ZRGlobale::LabelMask)
        g.drawPicture(*ZRGlobale::LabelMask, x0, y0);
    g.setColor(kWhite);
    ZRGlobale::ZRDrawIcon(g, PicTimer(), x0 + 2, y0 + 4);
    useBoldSystemFont(g, 22);
    const int baseline = int(y0 + g.textHeight(myLabelTime, w) - 2);
    ZRGlobale::ZRDrawTime(g, myLabelTime, x0 + 32, baseline);
}

// Only the figures change from one second to the next: the cells of the
// characters that change are repainted, in the rows the figures cover, unless
// their number, and with it their pattern and size, changes.
void Main::invalidateFigures()
{
    const Figures next = figuresFor(wholeSecondsLeft());
    const QString& painted = paintedFigures.text;
    if (next.text == painted)
        return;
    if (paintedFigures.height <= 0 || paintedFigures.cells.size() != painted.size() + 1
        || next.text.size() != painted.size()) {
        CanvasShow->invalidate();
        return;
    }
    qsizetype first = 0;
    while (next.text.at(first) == painted.at(first))
        ++first;
    qsizetype last = painted.size() - 1;
    while (next.text.at(last) == painted.at(last))
        --last;
    const int left = paintedFigures.cells.at(first) - paintedFigures.reach;
    const int right = paintedFigures.cells.at(last + 1) + paintedFigures.reach;
    CanvasShow->invalidate(left, paintedFigures.top, right - left, paintedFigures.height);
}

void Main::CanvasShow_Paint(platform::Graphics& g)
{
    paintedFigures = PaintedFigures{};
    if (!ZRButtonStart->IsStarted)
        return;
    const qint64 d = wholeSecondsLeft();
    if (g.width() <= 20)
        return;

    useBoldSystemFont(g, 100);
    const Figures figures = figuresFor(d);
    const QString& text = figures.text;
    const SizeFit fit = fittingSize(g, figures.pattern, winActive ? 80 : 100);
    const double width = fit.width;
    g.setTextSize(fit.size);

    const double x = (g.width() - width) / 2;
    const double y = (g.height() + g.textAscent()) / 2 - 5;
    // The rows any figures of this size may cover: up to the capitals'
    // height and an eighth of the size more for round and tall figures, down
    // to the font's descent below the shadow for figures that descend; a
    // pixel more for the edges' shading.
    const double ascent = g.textAscent();
    const double descent = g.textHeight(text, 0) - ascent;
    const int top = int(std::floor(int(y) - g.textCapHeight() - fit.size / 8)) - 1;
    const int bottom = int(std::ceil(int(y) + 3 + descent)) + 1;
    // Sideways, a figure's ink stays within its cell but for its shading, and
    // the shadow lies 3 pixels to the right.
    const int reach = 3 + int(std::ceil(fit.size / 8)) + 1;
    paintedFigures = PaintedFigures{text, top, bottom - top, ZRGlobale::ZRTimeCells(g, text, int(x)),
                                    reach};
    g.setColor(Color::rgb(16, 16, 16, 168));
    ZRGlobale::ZRDrawTime(g, text, int(x + 3), int(y + 3));
    if (ZRButtonPause->IsON)
        g.setColor(Color::rgb(255, 127, 0));
    else
        g.setColor(d < 0 ? Color::rgb(255, 64, 60) : kWhite);
    ZRGlobale::ZRDrawTime(g, text, int(x), int(y));

    if (!winActive)
        return;
    g.setTextSize(12);
    g.setColor(Color::rgb(232, 232, 232));
    g.drawText(myLabelTime, 26, g.height() - 8);
    ZRGlobale::ZRDrawIcon(g, IcTimer(), 8, int(g.height() - 21));
}
