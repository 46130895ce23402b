#pragma once

#include "platform/Window.h"

#include <QString>

namespace platform {
class Graphics;
class Timer;
} // namespace platform

// The time-up alert: a see-through band across the main screen whose message
// grows until it fills it. For its first 1.5 seconds it ignores clicks and
// Escape; after them either one stops the countdown and closes the band 200 ms
// later. Losing the activation to another program closes it without stopping
// the countdown, so the main window stays in its time-up state; the program's
// own windows never take the activation from it. Every close hands the focus
// back to the main window.
class WinAlert : public platform::Window, public platform::SingleInstance<WinAlert> {
    Q_OBJECT
public:
    WinAlert();

    qint64 TextSize = 0;      // the message's size in points
    bool TimeToClose = false; // the wait is over: a click or Escape is taken
    bool IsDesactived = false; // lost the activation; read when the wait ends
    bool SeeThrough = false;   // a compositor shows the desktop through the band
    bool SizePainted = false;  // the message's size has been painted: the zoom may go on

    platform::Timer* TimerShow = nullptr;       // ends the wait
    platform::Timer* TimerDeactivate = nullptr; // the delayed close after a click or Escape
    platform::Timer* TimerSize = nullptr;       // zoom tick

    // Localized texts: key "WinAlert.Cons_…", French by default. An empty
    // language asks for the user's own.
    static QString Cons_Msg(const QString& language = QString());
    static QString Cons_Close(const QString& language = QString());

    // Made in the countdown's last second, the band is ready on the display,
    // unshown and waiting: at time-up showing it is only its mapping.
    static void prepare();
    // Shows the band made ahead, or a new one, and activates it; the wait
    // before a click or Escape is taken starts now.
    static void present();
    // Closes the band made ahead when its countdown did not end.
    static void discardPrepared();

    // The colour the band's paint lays under its texts, background included.
    platform::Color firstPaintColor() const;

protected:
    void opened() override;
    void closing() override;
    void activated() override;
    void deactivated() override;
    void paint(platform::Graphics& g) override;
    bool keyDown(const QString& key) override;
    bool mouseDown(int x, int y) override;

private:
    void TimerShow_Action();
    void TimerDeactivate_Action();
    void TimerSize_Action();

    void placeAcrossMainScreen();
    void requestClose();
    void stepBackWhenTooBig(platform::Graphics& g);
    void drawMessage(platform::Graphics& g);
    void drawCloseHint(platform::Graphics& g);
};
