#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

// The made-with badge: a 100 x 39 clickable logo that matches
// the system appearance, with a faint grey plate behind it while hovered. A
// press and release inside raises Action.
class ZRMadeWithBadge : public platform::Control {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 100;
    static constexpr int kDesignHeight = 39;

    ZRMadeWithBadge(platform::Window& window, platform::Control* parent, const QString& name);

    // Made when the badge opens; owned by the badge.
    platform::PicturePtr myPicINV; // the logo for the dark appearance (light artwork)
    platform::PicturePtr myPic;    // the logo for the light appearance (dark artwork)
    bool Selected = false;         // a press that began on the badge is in progress inside
    bool Over = false;             // the hover plate is shown

signals:
    void Action();

protected:
    bool mouseDown(int x, int y) override;
    void mouseDrag(int x, int y) override;
    void mouseEnter() override;
    void mouseExit() override;
    void mouseUp(int x, int y) override;
    void opened() override;
    void paint(platform::Graphics& g) override;
};
