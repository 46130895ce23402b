#pragma once

#include "platform/Control.h"

// The round Start/Stop button: a green disc with a play
// triangle while no countdown runs, a red disc with a stop square while one
// runs, a grey disc while disabled. A click released inside flips IsStarted
// and raises Start or Stop; presses are taken only at the full Size of 64.
class ZRButtonSS : public platform::Control {
    Q_OBJECT
public:
    ZRButtonSS(platform::Window& window, platform::Control* parent, const QString& name);

    // Plain fields: writing them requests no redraw.
    bool IsStarted = false;
    bool MouseOver = false;
    bool MouseDown = false;
    int TextSize = 0; // design-time setting; not used by the button

    // The drawn diameter, kept within 0..width; every write requests a redraw.
    int Size() const { return mSize; }
    void setSize(int value);

signals:
    void Start();
    void Stop();
    void MouseEnter();
    void MouseExit();

protected:
    void paint(platform::Graphics& g) override;
    bool mouseWheel(int x, int y, int dx, int dy) override;
    void mouseEnter() override;
    void mouseExit() override;
    bool mouseDown(int x, int y) override;
    void mouseUp(int x, int y) override;
    void mouseMove(int x, int y) override;
    void mouseDrag(int x, int y) override;
    void opened() override;

private:
    int mSize = 0;
};
