#pragma once

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/Picture.h"

// The icon toggle button: a template picture tinted by its
// state (ActiveColor while IsActive, ControlColor while hovered or pressed,
// ControlColor darkened while idle). A click released inside flips IsON and
// raises Action; myPicON, when set, is shown while IsON.
class ZROption : public platform::Control {
    Q_OBJECT
public:
    ZROption(platform::Window& window, platform::Control* parent, const QString& name);

    // Plain fields: writing them requests no redraw.
    bool IsON = false;
    bool mOver = false;
    bool mDown = false;
    platform::PicturePtr myPic;   // taken from the backdrop picture at open
    platform::PicturePtr myPicON; // becomes myPic at open unless set before
    platform::Color ActiveColor = platform::Color::rgb(255, 255, 255);

    // Computed properties: every write requests a redraw.
    bool IsActive() const { return mIsActive; }
    void setIsActive(bool value);
    platform::Color ControlColor() const { return mControlColor; }
    void setControlColor(platform::Color value);

signals:
    void Action();
    void MouseExit();
    void MouseEnter();
    // The press's position in the button's own coordinates.
    void MouseDown(int x, int y);

protected:
    void paint(platform::Graphics& g) override;
    void mouseEnter() override;
    void mouseExit() override;
    bool mouseDown(int x, int y) override;
    void mouseUp(int x, int y) override;
    void mouseDrag(int x, int y) override;
    void opened() override;

private:
    // The colour the icon is painted in for the present state.
    platform::Color tint() const;

    platform::Color mControlColor = platform::Color::rgb(255, 255, 255);
    bool mIsActive = false;
};
