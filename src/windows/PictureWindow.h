#pragma once

#include "platform/Picture.h"
#include "platform/Window.h"

// A titled window that shows one picture; the help and news windows build on it
// until their full pages are laid out.
class PictureWindow : public platform::Window {
    Q_OBJECT
public:
    PictureWindow(const QString& title, int width, int height, platform::PicturePtr picture, int pictureTop);

protected:
    void paint(platform::Graphics& g) override;
    bool keyDown(const QString& key) override;

private:
    platform::PicturePtr picture_;
    int pictureTop_;
};
