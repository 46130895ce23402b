#pragma once

#include "Color.h"
#include "Control.h"
#include "Graphics.h"

#include <QSize>
#include <QString>
#include <optional>

namespace platform {

// A text label in the framework's sense: text, text colour, font name and
// size (0: the font's own size), bold, italic, alignment, one line or
// wrapped within its width. It draws no background of its own: whatever lies
// behind it shows through. A text that does not fit in the desktop's font is
// set smaller, never moved.
class Label : public Control {
    Q_OBJECT
public:
    using Control::Control;

    QString text() const { return text_; }
    void setText(const QString& text);
    Color textColor() const { return textColor_; }
    void setTextColor(Color color);
    QString fontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    bool italic() const { return italic_; }
    void setItalic(bool italic) { italic_ = italic; }
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment) { alignment_ = alignment; }
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    bool underline() const { return underline_; }
    void setUnderline(bool underline) { underline_ = underline; }
    // The part of the frame, from its top-left, that the text may take: the
    // whole frame unless a picture lies over the rest of it.
    QSize textRoom() const;
    void setTextRoom(QSize room) { textRoom_ = room; }
    // Whether the label takes a press, so that its release comes to it.
    void setClaimsPresses(bool claims) { claimsPresses_ = claims; }

    // The colour the text is drawn in now: black text takes the desktop's
    // text colour in the dark appearance, so that it stays readable.
    Color shownTextColor() const;

signals:
    void Open();
    void MouseEnter();
    void MouseExit();
    // The release of a claimed press, in the label's own coordinates.
    void MouseUp(int x, int y);

protected:
    void opened() override { emit Open(); }
    void paint(Graphics& g) override;
    bool mouseDown(int, int) override { return claimsPresses_; }
    void mouseUp(int x, int y) override { emit MouseUp(x, y); }
    void mouseEnter() override { emit MouseEnter(); }
    void mouseExit() override { emit MouseExit(); }

private:
    // What a fitted size was found for: the same text, font and room give
    // the same size.
    struct Fitting {
        QString text;
        QString font;
        QSize room;
        TextAlign alignment;
        bool multiline;
        bool operator==(const Fitting&) const = default;
    };
    struct FittedSize {
        Fitting fitting;
        double size;
    };

    double fittedTextSize(Graphics& g, QSize room);
    double largestFittingSize(Graphics& g, QSize room) const;
    bool textFits(const Graphics& g, QSize room) const;

    QString text_;
    Color textColor_ = Color::rgb(0, 0, 0);
    QString fontName_ = QStringLiteral("System");
    double fontSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    TextAlign alignment_ = TextAlign::Left;
    bool multiline_ = false;
    bool underline_ = false;
    bool claimsPresses_ = false;
    std::optional<QSize> textRoom_;
    std::optional<FittedSize> fitted_;
};

} // namespace platform
