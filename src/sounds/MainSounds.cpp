// The main window's alarm sounds: the catalogue and its sub-menu, the choice
// in the sound label, the preview on the speaker icon and the alarm itself.
#include "main/Main.h"

#include "controls/GraphicLabel.h"
#include "controls/ZROption.h"
#include "platform/Bundle.h"
#include "platform/Menu.h"
#include "platform/SoundClip.h"
#include "platform/Timer.h"
#include "sounds/SoundCatalogue.h"

#include <QDir>
#include <QPoint>

using platform::Timer;

namespace {
constexpr int kAlarmVolume = 50;
// The pop-up opens this many points below the label.
constexpr int kPopUpGap = 4;
} // namespace

void Main::SubInitSounds()
{
    // The clip it may point to goes with the old catalogue.
    SoundClip = nullptr;
    loadSoundCatalogue(dicSounds, QDir(platform::Bundle::resourcesFolder()).filePath(QStringLiteral("Sounds")));
    // Opening a clip decodes its first frame, which the first frame of the
    // window, showing only the chosen sound's name, need not wait for; the
    // pop-up and the preview then find them open.
    afterNextFrame([this] { dicSounds.openClips(); });
    platform::MenuBar* bar = menuBar();
    platform::MenuItem* soundMenu = bar ? bar->find(QStringLiteral("FileSoundMenu")) : nullptr;
    platform::MenuItem* designEntry = bar ? bar->find(QStringLiteral("FileSoundItem"), 0) : nullptr;
    if (!soundMenu || !designEntry)
        return;
    fillSoundMenu(*soundMenu, *designEntry, dicSounds, Cons_None());
}

// A position the catalogue does not hold (the first run's default with fewer
// sounds, a stored one after files were removed) selects no sound, so the
// label, the menus and the speaker agree.
void Main::SubSoundSelect(qint64 index)
{
    if (SoundClip)
        SoundClip->stop();
    releaseAlarmSound();
    const bool known = dicSounds.isPosition(index);
    LabelSound->Text = known ? dicSounds.name(index) : Cons_None();
    SoundSelect = known ? index : -1;
    LabelSound->invalidate();
    prepareAlarmSound();
}

void Main::SubSoundPlay(bool play)
{
    if (SoundClip)
        SoundClip->stop();
    if (play) {
        SoundClip = chosenClip();
        if (SoundClip) {
            SoundClip->setVolume(kAlarmVolume);
            SoundClip->play();
        }
    }
    CanvasSpeaker->invalidate();
}

platform::SoundClip* Main::chosenClip() const
{
    return dicSounds.isPosition(SoundSelect) ? dicSounds.clip(SoundSelect) : nullptr;
}

// While the countdown runs, the chosen sound is kept decoded, and in its last
// second the device is opened: at time-up the band then waits for neither,
// and the sound starts as soon as it can. The device opens no earlier: an
// open one wakes the machine all the time.
void Main::prepareAlarmSound()
{
    if (TimerTime->mode() != Timer::Multiple)
        return;
    platform::SoundClip* alarm = chosenClip();
    if (!alarm)
        return;
    alarm->prepare();
    if (timeUpAtNextTick())
        alarm->openOutput();
}

// A clip not opened yet keeps nothing to give up.
void Main::releaseAlarmSound()
{
    if (!dicSounds.isPosition(SoundSelect))
        return;
    if (platform::SoundClip* alarm = dicSounds.openedClip(SoundSelect))
        alarm->release();
}

void Main::LabelSound_Action(int /*x*/)
{
    if (!LabelSound->enabled())
        return;
    const auto menu = soundPopUpMenu(dicSounds, SoundSelect, Cons_None());
    const QPoint screenPoint = LabelSound->screenPosition() + QPoint(0, LabelSound->height() + kPopUpGap);
    const platform::MenuItem* chosen = platform::popUpMenu(*menu, screenPoint);
    if (chosen && chosen->tag().isValid())
        SubSoundSelect(chosen->tag().toLongLong());
}

// A press on the label must open its menu, not drag the window.
void Main::LabelSound_MouseEnter()
{
    MoveByBackground(false);
}

void Main::LabelSound_MouseExit()
{
    MoveByBackground(true);
}

void Main::CanvasSpeaker_MouseEnter()
{
    if (SoundSelect != -1)
        MouseOnSpeaker = true;
    CanvasSpeaker->invalidate();
    MoveByBackground(false);
}

void Main::CanvasSpeaker_MouseExit()
{
    MouseOnSpeaker = false;
    CanvasSpeaker->invalidate();
    MoveByBackground(true);
}

// Starts a preview, or stops whatever plays; the watcher notices the end.
bool Main::CanvasSpeaker_MouseDown(int /*x*/, int /*y*/)
{
    if (SoundSelect == -1)
        return false;
    if (SoundClip && SoundClip->isPlaying()) {
        SubSoundPlay(false);
    } else {
        CanvasSpeaker->setIsActive(true);
        SubSoundPlay(true);
        TimerSpeaker->setMode(Timer::Multiple);
    }
    return false;
}

// Nothing tells when a clip ends: the watcher asks every 250 ms and puts the
// icon back once nothing plays.
void Main::TimerSpeaker_Action()
{
    if (SoundClip && SoundClip->isPlaying())
        return;
    if (SoundClip)
        CanvasSpeaker->invalidate();
    TimerSpeaker->setMode(Timer::Off);
    CanvasSpeaker->setIsActive(false);
}
