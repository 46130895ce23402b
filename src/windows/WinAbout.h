#pragma once

#include "platform/Window.h"

#include <QString>

class ZRMadeWithBadge;
namespace platform {
class Canvas;
class Graphics;
class Label;
} // namespace platform

// The About window: the application icon, the product name, the version
// line, the made-with badge, a link to the maker's site and the copyright
// lines, on a fixed 520 x 200 window centred on the main screen. Shown
// modally from the Help menu; its close button or Ctrl+W closes it. It tells
// the main window nothing and writes nothing.
class WinAbout : public platform::Window, public platform::SingleInstance<WinAbout> {
    Q_OBJECT
public:
    WinAbout();

    // The window is the active one: only then do the link and the badge act.
    bool WinActive = false;

    // The controls, in creation order; the window owns them.
    platform::Label* TextWeb = nullptr;
    platform::Label* LabelCopyright = nullptr;
    platform::Label* LabelAllRight = nullptr;
    platform::Label* LabelVersion = nullptr;
    platform::Label* TextSoftware = nullptr;
    platform::Canvas* CanvasIcon = nullptr;
    ZRMadeWithBadge* ZRMadeWithBadge1 = nullptr;

    // Localized texts: key "WinAbout.Cons_…", French by default. An empty
    // language asks for the user's own.
    static QString Cons_About(const QString& language = QString());
    static QString Cons_Copyright(const QString& language = QString());
    static QString Cons_AllRights(const QString& language = QString());

    // "Version ", the full version and the processor the program was built
    // for: " - Intel" on Intel processors, else the processor's own name.
    static QString versionLine(const QString& fullVersion);

protected:
    void opened() override;
    void activated() override;
    void deactivated() override;
    bool keyDown(const QString& key) override;
    void paint(platform::Graphics& g) override;

private:
    void Layout();
    void createControls();
    void wireControls();

    void TextWeb_MouseEnter();
    void TextWeb_MouseUp(int x, int y);
    void TextWeb_MouseExit();
    void TextWeb_Open();
    void LabelVersion_Open();
    void CanvasIcon_Paint(platform::Graphics& g);
    void ZRMadeWithBadge1_Action();
};
