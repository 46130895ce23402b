#pragma once

#include "platform/Window.h"

#include <QString>

namespace platform {
class Canvas;
class Graphics;
class Label;
} // namespace platform

// The window about the paid edition: its heading, a call for support, its
// features, its pictures, a store badge that opens its page and, in 2019
// only, a special offer. While it is open the main window knows it; closing
// it brings the main window back.
class WinNews : public platform::Window, public platform::SingleInstance<WinNews> {
    Q_OBJECT
public:
    WinNews();

    // Makes the window, or brings the open one to the front.
    static void Show();
    static void Close();

    platform::Canvas* Canvas3 = nullptr;
    platform::Canvas* Canvas1 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Canvas* CanvasMAS = nullptr;
    platform::Label* LabelMsg1 = nullptr;
    platform::Label* LabelMsg2 = nullptr;
    platform::Label* LabelMsg3 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Canvas* Canvas2 = nullptr;
    platform::Label* LabelOffer = nullptr;

    // Localized texts: key "WinNews.Cons_…", French by default. An empty
    // language asks for the user's own. Cons_Lang is the code of the text
    // table in use: it chooses the store badge.
    static QString Cons_Lang(const QString& language = QString());
    static QString Cons_Title(const QString& language = QString());
    static QString Cons_Msg1(const QString& language = QString());
    static QString Cons_Msg2(const QString& language = QString());
    static QString Cons_Msg3(const QString& language = QString());
    static QString Cons_Msg4(const QString& language = QString());

protected:
    void opened() override;
    void closing() override;
    bool keyDown(const QString& key) override;
    void paint(platform::Graphics& g) override;

private:
    void Layout();
    void CreateControls();

    void CanvasMAS_MouseEnter();
    void CanvasMAS_MouseExit();
    void CanvasMAS_MouseUp(int x, int y);
    void CanvasMAS_Open();
    void Canvas2_Open();
    void Canvas2_Paint(platform::Graphics& g);
    void LabelOffer_Open();
};
