#pragma once

#include "platform/Picture.h"
#include "platform/Window.h"
#include "sounds/SoundList.h"

#include <QString>
#include <QVariant>

class GraphicLabel;
class ZRButtonSS;
class ZROption;
class ZRValueScroll;
namespace platform {
class Canvas;
class MenuItem;
class Graphics;
class SoundClip;
class Timer;
} // namespace platform

// The main window: the home of the countdown. One instance, made on first use.
// Its behaviour is split by concern over the files of src/main (engine,
// entry, painting, animations, window set-up) and the settings and sound
// files of src/settings and src/sounds.
class Main : public platform::Window, public platform::SingleInstance<Main> {
    Q_OBJECT
public:
    Main();
    ~Main() override;

    // The countdown's state and the window's options.
    double StopTime = 0;
    qint64 TimerValue = 0;
    platform::SoundClip* SoundClip = nullptr; // owned by dicSounds
    qint64 SoundSelect = 0;
    qint64 WinLeftMemo = 0;
    qint64 WinTopMemo = 0;
    bool MouseOnSpeaker = false;
    qint64 KeyValue = 0;
    bool HelpOpen = false;
    bool IsFloatingWindow = false;
    double tmStart = 0;
    double IsTime = 0;
    bool MovableBackground = false;
    bool ShowSeconds = false;
    QString myLabelTime;
    bool winActive = false;
    qint64 heartValue = 0;
    qint64 heartColor = 255;
    double StartTime = 0;
    bool NewsOpen = false;
    SoundList dicSounds;
    bool ShowDockIcon = false;
    platform::PicturePtr DockIcon;
    platform::PicturePtr DockMask;

    // The controls, in creation order; the window owns them.
    ZRButtonSS* ZRButtonStart = nullptr;
    platform::Timer* TimerShow = nullptr;
    platform::Timer* TimerTime = nullptr;
    platform::Timer* TimerSpeaker = nullptr;
    platform::Timer* TimerKey = nullptr;
    platform::Canvas* CanvasFond = nullptr;
    GraphicLabel* LabelSound = nullptr;
    ZRValueScroll* ZRScrollSecond = nullptr;
    ZRValueScroll* ZRScrollMinute = nullptr;
    ZRValueScroll* ZRScrollHour = nullptr;
    ZROption* CanvasSpeaker = nullptr;
    platform::Canvas* CanvasShow = nullptr;
    ZROption* ZRButtonHelp = nullptr;
    ZROption* ZRButtonPause = nullptr;
    platform::Timer* TimerShowSeconds = nullptr;
    ZROption* ZRButtonLock = nullptr;
    ZROption* ZRButtonPro = nullptr;
    platform::Timer* TimerShowFull = nullptr;
    platform::Timer* TimerHeart = nullptr;

    // Countdown engine.
    void SubStart();
    void SubStop();
    void SubPause();
    void SubResume();
    // How long after each whole second of the remaining time the tick comes:
    // as soon after the turn as lets a timer that lands a millisecond early,
    // the precision of the timers and of the wall clock, still find the new
    // figure. The alarm comes that long after the end.
    static constexpr int kTickAfterTurnMs = 2;
    // The remaining time as the window shows it: StopTime - IsTime in whole
    // seconds, rounded up.
    qint64 wholeSecondsLeft() const;

    // Duration entry.
    void SubLabelTime();

    // Settings, command line, sounds and dock tile.
    void SubSoundSelect(qint64 index);
    void SubConfigRead();
    void SubSoundPlay(bool play);
    void SubConfigWrite();
    void SubCommandLine();
    // A later launch of the program: the window comes forward, restored,
    // and applies that launch's command line as the program's own at open.
    void SubReopen(const QString& commandLine);
    // A Boolean gives "true" or "false"; a text gives its Boolean; anything else, nothing.
    static QVariant Check(const QVariant& value);
    void SubInitSounds();
    void SubElapsedTime(platform::Graphics& g);
    void SubDockIcon();

    // Window behaviour and animations.
    void MoveByBackground(bool movable);
    void SubShowTime(bool show);
    void SubShowSeconds(bool show);
    void SubIsFloating(bool floating);
    void SubShowFull(bool full);

    // Menu handling: one handler per item name, bound when the window is made.
    void AddMenuHandlers();

    // Localized texts of the class: key "Main.Cons_…", French by default.
    // An empty language asks for the user's own.
    static QString Cons_Help(const QString& language = QString());
    static QString Cons_Hours(const QString& language = QString());
    static QString Cons_Minutes(const QString& language = QString());
    static QString Cons_Lang(const QString& language = QString());
    static QString Cons_None(const QString& language = QString());
    static QString Cons_About(const QString& language = QString());
    static QString Cons_WebSite(const QString& language = QString());
    static QString Cons_File(const QString& language = QString());
    static QString Cons_HelpItem(const QString& language = QString());
    static QString Cons_AlarmSound(const QString& language = QString());
    static QString Cons_Seconds(const QString& language = QString());
    static QString Cons_ShowSeconds(const QString& language = QString());
    static QString Cons_HideSeconds(const QString& language = QString());
    static QString Cons_ShowDockIcon(const QString& language = QString());
    static QString Cons_LockUnlock(const QString& language = QString());

protected:
    void opened() override;
    void closing() override;
    void activated() override;
    void deactivated() override;
    void paint(platform::Graphics& g) override;
    bool keyDown(const QString& key) override;
    void enableMenuItems() override;

private:
    void Layout();
    void createControls();
    void wireControls();

    // Handlers of the controls' events, named after the control and the event.
    void ZRButtonStart_Start();
    void ZRButtonStart_Stop();
    void ZRButtonStart_MouseExit();
    void ZRButtonStart_MouseEnter();
    void TimerShow_Action();
    void TimerTime_Action();
    void TimerSpeaker_Action();
    void TimerKey_Action();
    void LabelSound_Action(int x);
    void LabelSound_MouseEnter();
    void LabelSound_MouseExit();
    void ZRScroll_ValueChanged(qint64 value);
    void ZRScroll_MoveByBackground(bool movable);
    void ZRScroll_PaintBackground(platform::Graphics& g);
    void CanvasSpeaker_MouseEnter();
    void CanvasSpeaker_MouseExit();
    bool CanvasSpeaker_MouseDown(int x, int y);
    void CanvasShow_Paint(platform::Graphics& g);
    void ZRButtonHelp_Action();
    void ZRButtonHelp_MouseEnter();
    void ZRButtonHelp_MouseExit();
    void ZRButtonPause_Action();
    void ZRButtonPause_MouseEnter();
    void ZRButtonPause_MouseExit();
    void TimerShowSeconds_Action();
    void ZRButtonLock_Action();
    void ZRButtonLock_MouseEnter();
    void ZRButtonLock_MouseExit();
    void ZRButtonPro_Action();
    void ZRButtonPro_MouseEnter();
    void ZRButtonPro_MouseExit();
    void TimerShowFull_Action();
    void TimerHeart_Action();

    // Menu handlers, named after their items; each returns true: handled.
    bool _HelpAbout_Action();
    bool _HelpOnWeb_Action();
    bool _HelpUserGuide_Action();
    bool _FileStart_Action();
    bool _FileStop_Action();
    bool _HelpKairex_Action();
    bool _FileShowSeconds_Action();
    bool _FileSoundItem_Action(int index);
    bool _FileDockIcon_Action();
    bool _WindowLock_Action();
    platform::MenuItem* menuItem(const char* name) const;
    void tickSoundEntries();

    // The figures as last painted: their text, the rows of the canvas that
    // any figures of their size cover, the edges of their characters' cells
    // and how far ink and shadow reach past them.
    struct PaintedFigures {
        QString text;
        int top = 0;
        int height = 0;
        QVector<int> cells;
        int reach = 0;
    };
    PaintedFigures paintedFigures;
    void invalidateFigures();

    qint64 pickedDuration() const;
    void enableStartButton();
    void timeUp();
    bool timeUpAtNextTick() const;
    platform::SoundClip* chosenClip() const;
    void prepareAlarm();
    void releaseAlarm();
    void prepareAlarmSound();
    void releaseAlarmSound();
    void alignNextTick();
    void slideIn(int L, int d);
    void slideOut(int L, int d);
    void nudgeWidthWhenFloating();
    void digitStep(qint64 digit);
};
