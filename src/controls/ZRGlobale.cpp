#include "controls/ZRGlobale.h"

#include "platform/System.h"

namespace ZRGlobale {

platform::PicturePtr BlurMask;
platform::PicturePtr LabelMask;

namespace {
platform::Picture scaledWorkingPicture(const platform::Picture& pic, double s)
{
    platform::Picture working(int(pic.width() * s), int(pic.height() * s), platform::Picture::Ground::White);
    working.setResolution(int(72 * s));
    return working;
}
} // namespace

void ZRDrawIcon(platform::Graphics& g, const platform::PicturePtr& pic, int x, int y)
{
    if (!pic)
        return;
    const double s = g.scaleX();

    platform::Picture mask = scaledWorkingPicture(*pic, s);
    {
        auto mg = mask.graphics();
        mg->setColor(platform::Color::rgb(255, 255, 255));
        mg->fillRect(0, 0, pic->width(), pic->height());
        mg->drawPicture(*pic, 0, 0);
    }

    platform::Picture tint = scaledWorkingPicture(*pic, s);
    {
        auto tg = tint.graphics();
        tg->setColor(g.color());
        tg->fillRect(0, 0, pic->width(), pic->height());
    }
    tint.applyMask(mask);
    g.drawPicture(tint, x, y);
}

void ZRDrawTime(platform::Graphics& g, const QString& text, int x, int y)
{
    const int cell = int(g.textWidth(QStringLiteral("0")));
    const int colon = int(g.textWidth(QStringLiteral(":")));
    double pos = x;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(':')) {
            g.drawText(QString(ch), pos, y);
            pos += colon;
        } else {
            const int w = int(g.textWidth(QString(ch)));
            g.drawText(QString(ch), pos + (cell - w) / 2.0, y);
            pos += cell;
        }
    }
}

platform::Color ZRmaskColor()
{
    return platform::isDarkAppearance() ? platform::Color::rgb(32, 32, 32)
                                        : platform::Color::rgb(232, 232, 232);
}

} // namespace ZRGlobale
