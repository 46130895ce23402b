#pragma once

#include "Control.h"
#include "Picture.h"

namespace platform {

// A plain drawn control whose paint and presses its owner handles. Its
// backdrop picture, when it has one, is drawn first at its top-left corner.
class Canvas : public Control {
    Q_OBJECT
public:
    using Control::Control;

    // Whether a press on the canvas is taken by it (and not by the window).
    void setClaimsPresses(bool claims) { claimsPresses_ = claims; }

signals:
    void Open();
    void Paint(platform::Graphics& g);
    void MouseEnter();
    void MouseExit();
    // The release of a claimed press, in the canvas's own coordinates.
    void MouseUp(int x, int y);

protected:
    void paint(Graphics& g) override
    {
        if (backdrop())
            g.drawPicture(*backdrop(), 0, 0);
        emit Paint(g);
    }
    void opened() override { emit Open(); }
    bool mouseDown(int, int) override { return claimsPresses_; }
    void mouseUp(int x, int y) override { emit MouseUp(x, y); }
    void mouseEnter() override { emit MouseEnter(); }
    void mouseExit() override { emit MouseExit(); }

private:
    bool claimsPresses_ = false;
};

} // namespace platform
