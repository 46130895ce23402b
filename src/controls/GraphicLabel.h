#pragma once

#include "platform/Color.h"
#include "platform/Control.h"

#include <QString>

// A drawn text label that works as a pop-up button: white text on
// no background of its own and, while the pointer is over the text of an
// active window (or while MenuOpen), a small downward triangle and a grey
// rounded outline around its active area. A press on the active area raises
// Action with the right end of that area in window coordinates; a press just
// right of it raises Delete.
class GraphicLabel : public platform::Control {
    Q_OBJECT
public:
    GraphicLabel(platform::Window& window, platform::Control* parent, const QString& name);

    // Plain fields: writing them requests no redraw; the owner that changes
    // Text or MenuOpen asks for the redraw itself.
    QString Text;
    bool IsPass = false;        // settable by the owner; the label does not use it
    platform::Color BackColor;  // settable by the owner; the label does not use it
    bool IconLeft = false;      // triangle at the left, text from x = 24
    bool MenuOpen = false;      // draws the decoration as when hovered

signals:
    // x: the label's left in window coordinates plus TextWidth.
    void Action(int x);
    void Open();
    void Delete();
    void MouseExit();
    // The base's mouse enter, passed on unchanged.
    void MouseEnter();

protected:
    void paint(platform::Graphics& g) override;
    void mouseExit() override;
    void mouseMove(int x, int y) override;
    bool mouseDown(int x, int y) override;
    void activated() override;
    void deactivated() override;
    void opened() override;
    void mouseEnter() override;

private:
    bool MouseOver = false;  // the pointer is over the active area
    int TextWidth = 0;       // width of the active area, from the last paint
    bool IsActive = false;   // the holding window is the active window
};
