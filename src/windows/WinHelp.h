#pragma once

#include "platform/Window.h"

#include <QString>

namespace platform {
class Canvas;
class Label;
} // namespace platform

// The quick help: one fixed page that explains the main window with an
// annotated picture of it, the keyboard tips and a caution that no alert
// can come while the computer is off or asleep. While it is open the main
// window knows it and its help button shows it.
class WinHelp : public platform::Window, public platform::SingleInstance<WinHelp> {
    Q_OBJECT
public:
    WinHelp();

    // Makes the window, or brings the open one to the front.
    static void Show();
    static void Close();

    platform::Canvas* CanvasFond = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label10 = nullptr;
    platform::Label* Label11 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::Label* Label12 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* LabelCaution = nullptr;
    platform::Label* Label8 = nullptr;

    // Localized texts: key "WinHelp.Cons_…", French by default. An empty
    // language asks for the user's own.
    static QString Cons_Help(const QString& language = QString());
    static QString Cons_Welcome(const QString& language = QString());
    static QString Cons_WelcomeMsg(const QString& language = QString());
    static QString Cons_SetFloating(const QString& language = QString());
    static QString Cons_Help1(const QString& language = QString());
    static QString Cons_Amazing(const QString& language = QString());
    static QString Cons_SetSound(const QString& language = QString());
    static QString Cons_PlaySound(const QString& language = QString());
    static QString Cons_Scroll(const QString& language = QString());
    static QString Cons_Tip(const QString& language = QString());
    static QString Cons_TipMsg(const QString& language = QString());
    static QString Cons_Info(const QString& language = QString());

protected:
    void opened() override;
    void closing() override;
    bool keyDown(const QString& key) override;
    void paint(platform::Graphics& g) override;

private:
    void CreateControls();
};
