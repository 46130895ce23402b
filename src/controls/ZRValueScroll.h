#pragma once

#include "platform/Control.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QString>

// The drum picker: one whole number from 0 to maxValue on a small vertical
// drum, set by a click on a row, a drag, the mouse wheel (one row an event)
// or the trackpad (continuous); after a drag or a scroll the drum snaps to
// the nearest row. One row is 20 units of scrollValue; the value is
// Floor(scrollValue / 20).
//
// Arithmetic on scrollValue saturates at the limits of qint64, so that Set
// with a huge number, or a huge maxValue or scrollSpeed, cannot overflow.
class ZRValueScroll : public platform::Control {
    Q_OBJECT
public:
    ZRValueScroll(platform::Window& window, platform::Control* parent, const QString& name);
    ~ZRValueScroll() override;

    // Properties, in alphabetical order so that each is found at a glance.
    bool checkDeviceType = false; // set 200 ms after the last scroll event
    QString Header;               // title drawn one row above 0
    bool isTrackPad = true;       // continuous scrolling instead of one row an event
    qint64 maxValue = 24;         // highest value that user input reaches
    int mDownPos = 0;             // y of the last press or drag
    qint64 scrollSpeed = 1;       // multiplier of the trackpad delta
    qint64 scrollValue = 0;       // position in units, row n at 20 x n
    bool TextBold = true;
    int TextSize = 18;

    // Springs back from 6 units past the top to 0 (Value is -1 meanwhile).
    void Reset();
    // scrollValue = v x 20 (saturated), not limited to 0..maxValue; raises ValueChanged.
    void Set(qint64 v);
    // Floor(scrollValue / 20).
    qint64 Value() const;

    // Window timers owned by the picker.
    platform::Timer* const TimerAdjust;      // 50 ms: starts the snap when off a row
    platform::Timer* const TimerScroll;      // 10 ms: one snap step
    platform::Timer* const TimerCheckDevice; // 200 ms: sets checkDeviceType

signals:
    void ValueChanged(qint64 value);
    void MoveByBackground(bool allowed);
    void PaintBackground(platform::Graphics& g);

protected:
    bool mouseDown(int x, int y) override;
    void mouseDrag(int x, int y) override;
    void mouseEnter() override;
    void mouseExit() override;
    void mouseUp(int x, int y) override;
    bool mouseWheel(int x, int y, int dx, int dy) override;
    void opened() override;
    void paint(platform::Graphics& g) override;

private:
    void clampScroll();
    void adjustFired();
    void scrollTick();
    void checkDeviceFired();

    platform::PicturePtr PicScroll;
};
