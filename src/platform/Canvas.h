#pragma once

#include "Control.h"

namespace platform {

// A plain drawn control whose paint and presses its owner handles.
class Canvas : public Control {
    Q_OBJECT
public:
    using Control::Control;

    // Whether a press on the canvas is taken by it (and not by the window).
    void setClaimsPresses(bool claims) { claimsPresses_ = claims; }

signals:
    void Paint(platform::Graphics& g);

protected:
    void paint(Graphics& g) override { emit Paint(g); }
    bool mouseDown(int, int) override { return claimsPresses_; }

private:
    bool claimsPresses_ = false;
};

} // namespace platform
