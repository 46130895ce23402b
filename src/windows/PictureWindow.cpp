/*
 * Builds a fixed-size, non-resizable window around one picture and closes it on the command key
 * with W.
 */
#include "windows/PictureWindow.h"

#include "platform/System.h"

PictureWindow::PictureWindow(const QString& title, int width, int height, platform::PicturePtr picture,
                             int pictureTop)
    : picture_(std::move(picture)), pictureTop_(pictureTop)
{
    setWidth(width);
    setHeight(height);
    setMinimumSize(width, height);
    setMaximumSize(width, height);
    setResizable(false);
    setMinimizeButton(false);
    setTitle(title);
}

void PictureWindow::paint(platform::Graphics& g)
{
    // Centred across the window: a 300-wide picture in a 400-wide window is drawn at x = 50, with
    // pictureTop_ as its top.
    if (picture_)
        g.drawPicture(*picture_, (g.width() - picture_->width()) / 2, pictureTop_);
}

bool PictureWindow::keyDown(const QString& key)
{
    if (platform::commandKeyDown() && key.toLower() == QLatin1String("w")) {
        close();
        return true;
    }
    return false;
}
