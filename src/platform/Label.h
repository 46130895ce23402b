#pragma once

#include "Color.h"
#include "Control.h"

#include <QString>

namespace platform {

// A one-line, left-aligned text label with no background of its own; its
// text hangs from the label's top edge. Text left black follows the
// appearance: in the dark one it is drawn in the palette's text colour, so
// that it stays readable.
class Label : public Control {
    Q_OBJECT
public:
    using Control::Control;

    QString text() const { return text_; }
    void setText(const QString& text);
    Color textColor() const { return textColor_; }
    void setTextColor(Color color);
    // The colour the text is drawn in at this moment.
    Color shownTextColor() const;

    // "System", "SmallSystem" or a family; size 0 is the font's own size.
    void setFontName(const QString& name);
    void setTextSize(double points);
    void setBold(bool bold);
    void setUnderline(bool underline);

    // Whether the label takes a press, so that its release comes to it.
    void setClaimsPresses(bool claims) { claimsPresses_ = claims; }

signals:
    void Open();
    void MouseEnter();
    void MouseExit();
    void MouseUp(int x, int y);

protected:
    void opened() override { emit Open(); }
    void paint(Graphics& g) override;
    bool mouseDown(int, int) override { return claimsPresses_; }
    void mouseUp(int x, int y) override { emit MouseUp(x, y); }
    void mouseEnter() override { emit MouseEnter(); }
    void mouseExit() override { emit MouseExit(); }

private:
    QString text_;
    Color textColor_;
    QString fontName_ = QStringLiteral("System");
    double textSize_ = 0;
    bool bold_ = false;
    bool underline_ = false;
    bool claimsPresses_ = false;
};

} // namespace platform
