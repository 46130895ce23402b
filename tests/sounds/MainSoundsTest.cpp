/*
 * Exercises the application's sound choice through the Main singleton: the File menu's sound
 * entries, the settings, the label's pop-up, the speaker preview and the alarm playback.
 * initTestCase builds a temporary bundle that links to the build's bundle parts but holds a folder
 * named "Chime.mp3". It then points the platform at that bundle and installs a pop-up chooser that
 * records each pop-up into popUp_ and answers with the entry whose text equals popUp_.pick. Before
 * every case, init stops any playback, advances the virtual scheduler and chooses Crystal, so a
 * preview or watcher from one case cannot leak into the next. Clips are looked up in
 * FakeSoundClips by file name, and time moves through scheduler_.advance.
 */
#include "FakeSoundClip.h"
#include "FileContent.h"
#include "TestMain.h"

#include "controls/GraphicLabel.h"
#include "controls/ZROption.h"
#include "main/Main.h"
#include "platform/Canvas.h"
#include "platform/Menu.h"
#include "platform/Timer.h"
#include "platform/VirtualScheduler.h"
#include "settings/ConfigurationFile.h"

#include <QDir>
#include <QTemporaryDir>

using platform::MenuItem;

namespace {
// The bundle's sounds in catalogue order; here "Chime.mp3" is a folder.
const QStringList kSounds{"Bells", "Breeze", "Chime", "Crystal", "Glass", "Gong",
                          "Harp", "Marimba", "Pulse", "Ripple", "Sunrise", "Tower"};
// Positions in kSounds: Chime at 2 is the sound whose file is a folder, Crystal at 3 is every
// case's starting choice, and Glass and Harp are picked by single cases.
constexpr qint64 kChime = 2;
constexpr qint64 kCrystal = 3;
constexpr qint64 kGlass = 4;
constexpr qint64 kHarp = 6;

// A bundle in folder that is the build's, links to its parts, except that
// "Chime.mp3" is a folder.
bool makeBundleWithChimeAFolder(const QString& folder)
{
    // ZR_TEST_BUNDLE names the build's own bundle folder; linking back into it makes the test
    // bundle differ only in its sounds folder.
    const QDir built(QStringLiteral(ZR_TEST_BUNDLE));
    const QDir bundle(folder);
    // mkpath also creates Resources/Sounds, so the sound links below have a parent. Each step is
    // chained with &&, so the first failure skips the rest and the function returns false.
    bool made = bundle.mkpath(QStringLiteral("Resources/Sounds/Chime.mp3"))
        && QFile::link(built.filePath(QStringLiteral("Info.plist")), bundle.filePath(QStringLiteral("Info.plist")));
    for (const QString& part : {QStringLiteral("Resources/Pictures"), QStringLiteral("Resources/Translations")})
        made = made && QFile::link(built.filePath(part), bundle.filePath(part));
    for (const QString& name : kSounds) {
        const QString sound = QStringLiteral("Resources/Sounds/") + name + QStringLiteral(".mp3");
        // Chime gets no link: the folder made above already holds its name, so the catalogue meets
        // an entry that is not a regular file.
        made = made && (name == QLatin1String("Chime") || QFile::link(built.filePath(sound), bundle.filePath(sound)));
    }
    return made;
}

// One line per entry: the text, then a tick or the word disabled.
QStringList describe(const MenuItem& menu)
{
    // For example, a checked, enabled "Crystal" gives "Crystal ticked", and an unchecked, disabled
    // "Bells" gives "Bells disabled".
    QStringList lines;
    for (int i = 0; i < menu.count(); ++i) {
        const MenuItem& item = *menu.item(i);
        lines.append(item.text() + (item.checked() ? QStringLiteral(" ticked") : QString())
                     + (item.enabled() ? QString() : QStringLiteral(" disabled")));
    }
    return lines;
}

// What the label's pop-up showed, and the entry the user picks (by text).
struct PopUpRecord {
    int shown = 0;
    QStringList lines;
    QPoint screenPoint;
    QString pick;
};
} // namespace

// Qt Test runs these slots in declaration order after initTestCase and calls init before each one.
// A _data slot feeds its case one row at a time.
class MainSoundsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void opensWithTheBundlesSoundsInTheFileMenu();
    void aStoredSoundKeepsItsNameBesideAFolder();
    void selectsAPositionOrNoSound_data();
    void selectsAPositionOrNoSound();
    void aPressPreviewsUntilTheWatcherSeesTheEnd();
    void aPressDuringThePreviewStopsIt();
    void aNewChoiceStopsThePreviewWithoutPlaying();
    void aPressOnASoundWithoutClipLightsUntilTheNextTick();
    void theAlarmPlaysWithoutLightingAndAPressStopsIt();
    void withoutASoundThePressAndThePointerDoNothing();
    void thePopUpListsTheSoundsWithClips_data();
    void thePopUpListsTheSoundsWithClips();
    void thePopUpOpensBelowTheLabel();
    void aDisabledLabelOpensNoPopUp();
    void theSoundControlsStopDraggingTheWindow_data();
    void theSoundControlsStopDraggingTheWindow();

private:
    Main& main() { return Main::instance(); }
    // Null when the sound's clip is not a fake opened here.
    FakeSoundClip* clip(qint64 position) { return fakes_.clip(kSounds.at(position) + ".mp3"); }
    // A full click on the speaker canvas at its local point (8, 8): the down and the up events are
    // dispatched in that order.
    void press()
    {
        main().CanvasSpeaker->dispatchMouseDown(8, 8);
        main().CanvasSpeaker->dispatchMouseUp(8, 8);
    }
    // The speaker canvas is active while a preview lights it. The speaker timer is Off when idle
    // and Multiple while it watches a preview.
    bool previewing() { return main().CanvasSpeaker->IsActive(); }
    int watcherMode() { return main().TimerSpeaker->mode(); }

    // Time for the timers moves only when a case calls advance with a number of milliseconds, so
    // the timing checks below do not depend on the real clock.
    platform::VirtualScheduler scheduler_;
    // Holds the test bundle for the whole run, because the platform reads its contents from this
    // folder.
    QTemporaryDir bundle_;
    // Records, in opening order, the file names of the clips opened while the test object lives.
    FakeSoundClips fakes_;
    PopUpRecord popUp_;
};

void MainSoundsTest::initTestCase()
{
    QVERIFY(makeBundleWithChimeAFolder(bundle_.path()));
    platform::Bundle::setContentsFolderForTesting(bundle_.path());
    // The chooser captures this, which is why cleanupTestCase removes it again.
    platform::setPopUpChooser([this](const MenuItem& menu, QPoint screenPoint) -> MenuItem* {
        ++popUp_.shown;
        popUp_.lines = describe(menu);
        popUp_.screenPoint = screenPoint;
        for (int i = 0; i < menu.count(); ++i) {
            if (menu.item(i)->text() == popUp_.pick)
                return menu.item(i);
        }
        return nullptr;
    });
    // The first call builds the singleton only after the bundle folder and the chooser are in
    // place, so it lists the test bundle's sounds.
    main();
}

// Every case starts idle, with Crystal chosen.
void MainSoundsTest::init()
{
    // Stops an alarm left playing. The 250 ms advance gives a pending preview's watcher a tick to
    // switch off, which the checks below require.
    main().SubSoundPlay(false);
    scheduler_.advance(250);
    main().SubSoundSelect(kCrystal);
    // shown starts at 0 again, which aDisabledLabelOpensNoPopUp relies on.
    popUp_ = PopUpRecord{};
    QVERIFY(!previewing());
    QCOMPARE(watcherMode(), int(platform::Timer::Off));
}

void MainSoundsTest::cleanupTestCase()
{
    // Removes the chooser before the test object, which it captures, is destroyed.
    platform::setPopUpChooser(nullptr);
    setSettingsFolderForTesting(QString());
}

// The first frame shows the chosen sound's name only: the clips are opened
// once it is out, all but the folder's. Every sound, Chime too, is listed in
// the File menu at its position, and the menu enabling enables them all.
void MainSoundsTest::opensWithTheBundlesSoundsInTheFileMenu()
{
    // All twelve sounds are counted, the Chime folder included.
    QCOMPARE(main().dicSounds.count(), qint64(kSounds.size()));
    const MenuItem* soundMenu = main().menuBar()->find(QStringLiteral("FileSoundMenu"));
    QVERIFY(soundMenu);
    // No clip is open yet. QTRY_COMPARE keeps processing events until the opens have happened, and
    // the expected list leaves out Chime.
    QVERIFY(fakes_.opened.isEmpty());
    QStringList files;
    for (const QString& name : kSounds) {
        if (name != QLatin1String("Chime"))
            files.append(name + QStringLiteral(".mp3"));
    }
    QTRY_COMPARE(fakes_.opened, files);
    main().prepareMenus();
    // The twelve names, a "-" separator, then the no-sound entry, with Crystal ticked because init
    // chose it.
    QStringList entries = kSounds + QStringList{"-", Main::Cons_None()};
    entries[kCrystal] += QStringLiteral(" ticked");
    QCOMPARE(describe(*soundMenu), entries);
    for (qint64 position = 0; position < kSounds.size(); ++position) {
        // Each sound entry is found by name and index, and its tag carries the same position.
        const MenuItem* entry = main().menuBar()->find(QStringLiteral("FileSoundItem"), int(position));
        QVERIFY(entry);
        QCOMPARE(entry->tag().toLongLong(), position);
    }
    // The sounds fill indexes 0 to 11 and the separator takes 12, so the no-sound entry is 13, and
    // its tag is -1.
    const MenuItem* none = main().menuBar()->find(QStringLiteral("FileSoundItem"), 13);
    QVERIFY(none);
    QCOMPARE(none->tag().toLongLong(), -1);
}

// The settings store a sound by its position: the sounds after one that has
// no file keep theirs.
void MainSoundsTest::aStoredSoundKeepsItsNameBesideAFolder()
{
    // The folder and its file are removed when the case ends.
    QTemporaryDir settings;
    setSettingsFolderForTesting(settings.path());
    // Position 6 must still give Harp. If the Chime folder were skipped, Harp would move to 5 and
    // 6 would name Marimba.
    writeFile(QDir(settings.path()).filePath(QLatin1String(kConfigurationFileName)),
              "<plist><dict><key>SoundSelect</key><integer>6</integer></dict></plist>");

    main().SubConfigRead();

    QCOMPARE(main().SoundSelect, kHarp);
    QCOMPARE(main().LabelSound->Text, QStringLiteral("Harp"));
    const MenuItem* harp = main().menuBar()->find(QStringLiteral("FileSoundItem"), int(kHarp));
    QVERIFY(harp);
    QCOMPARE(harp->text(), QStringLiteral("Harp"));
}

void MainSoundsTest::selectsAPositionOrNoSound_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("selected");
    QTest::newRow("a sound") << qint64(11) << "Tower" << qint64(11);
    QTest::newRow("a sound without clip") << kChime << "Chime" << kChime;
    // Every position outside 0 to 11, such as 12 or -2, falls back to -1 and the label "Aucun".
    QTest::newRow("no sound") << qint64(-1) << "Aucun" << qint64(-1);
    QTest::newRow("past the last sound") << qint64(12) << "Aucun" << qint64(-1);
    QTest::newRow("below -1") << qint64(-2) << "Aucun" << qint64(-1);
}

void MainSoundsTest::selectsAPositionOrNoSound()
{
    QFETCH(qint64, index);
    QFETCH(QString, label);
    QFETCH(qint64, selected);
    // One call sets both the label text and SoundSelect.
    main().SubSoundSelect(index);
    QCOMPARE(main().LabelSound->Text, label);
    QCOMPARE(main().SoundSelect, selected);
}

void MainSoundsTest::aPressPreviewsUntilTheWatcherSeesTheEnd()
{
    FakeSoundClip* crystal = clip(kCrystal);
    QVERIFY(crystal);
    // The count is kept because earlier cases may already have played this clip.
    const int playsBefore = crystal->plays;
    press();
    QVERIFY(previewing());
    QVERIFY(crystal->isPlaying());
    QCOMPARE(crystal->plays, playsBefore + 1);
    QCOMPARE(crystal->volume, 50);
    QCOMPARE(watcherMode(), int(platform::Timer::Multiple));

    // After 1000 ms the clip still plays, so the watcher keeps the speaker lit.
    scheduler_.advance(1000);
    QVERIFY(previewing());
    scheduler_.advance(100);
    // end() makes the fake stop as if it had played out. The 150 ms that follow let the watcher
    // see this, unlight the speaker and turn itself Off.
    crystal->end();
    scheduler_.advance(150);
    QVERIFY(!previewing());
    QCOMPARE(watcherMode(), int(platform::Timer::Off));
}

void MainSoundsTest::aPressDuringThePreviewStopsIt()
{
    FakeSoundClip* crystal = clip(kCrystal);
    QVERIFY(crystal);
    press();
    scheduler_.advance(300);
    QVERIFY(crystal->isPlaying());
    // The second press stops the clip at once, but the speaker stays lit until the watcher's next
    // tick, within the following 200 ms.
    press();
    QVERIFY(!crystal->isPlaying());
    QVERIFY(previewing());
    scheduler_.advance(200);
    QVERIFY(!previewing());
    QCOMPARE(watcherMode(), int(platform::Timer::Off));
}

void MainSoundsTest::aNewChoiceStopsThePreviewWithoutPlaying()
{
    FakeSoundClip* crystal = clip(kCrystal);
    FakeSoundClip* glass = clip(kGlass);
    QVERIFY(crystal);
    QVERIFY(glass);
    const int glassPlays = glass->plays;
    press();
    QVERIFY(crystal->isPlaying());
    // Choosing another sound stops the running preview and does not play the new one: Glass's play
    // count stays the same.
    main().SubSoundSelect(kGlass);
    QVERIFY(!crystal->isPlaying());
    QCOMPARE(glass->plays, glassPlays);
    scheduler_.advance(250);
    QVERIFY(!previewing());
}

void MainSoundsTest::aPressOnASoundWithoutClipLightsUntilTheNextTick()
{
    // Chime has no clip, so SoundClip is null. The press still lights the speaker, and the next
    // tick, within 250 ms, clears it.
    main().SubSoundSelect(kChime);
    press();
    QVERIFY(previewing());
    QVERIFY(!main().SoundClip);
    scheduler_.advance(250);
    QVERIFY(!previewing());
}

void MainSoundsTest::theAlarmPlaysWithoutLightingAndAPressStopsIt()
{
    FakeSoundClip* crystal = clip(kCrystal);
    QVERIFY(crystal);
    // The alarm plays the chosen clip at the same volume as a preview, but it does not light the
    // speaker or start the watcher. A press then stops it.
    main().SubSoundPlay(true);
    QVERIFY(crystal->isPlaying());
    QCOMPARE(crystal->volume, 50);
    QVERIFY(!previewing());
    QCOMPARE(watcherMode(), int(platform::Timer::Off));

    press();
    QVERIFY(!crystal->isPlaying());
    QVERIFY(!previewing());
}

void MainSoundsTest::withoutASoundThePressAndThePointerDoNothing()
{
    // With no sound chosen, hovering does not set MouseOnSpeaker and a press starts nothing. The
    // second half shows that hovering does register once a sound is chosen.
    main().SubSoundSelect(-1);
    main().CanvasSpeaker->dispatchMouseEnter();
    QVERIFY(!main().MouseOnSpeaker);
    press();
    QVERIFY(!previewing());
    QCOMPARE(watcherMode(), int(platform::Timer::Off));
    main().CanvasSpeaker->dispatchMouseExit();

    main().SubSoundSelect(kCrystal);
    main().CanvasSpeaker->dispatchMouseEnter();
    QVERIFY(main().MouseOnSpeaker);
    main().CanvasSpeaker->dispatchMouseExit();
    QVERIFY(!main().MouseOnSpeaker);
}

void MainSoundsTest::thePopUpListsTheSoundsWithClips_data()
{
    QTest::addColumn<qint64>("selected");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("selectedAfter");
    // In the Chime row, ticked is empty because Chime is not listed in the pop-up, so no line is
    // ticked. In the "dismissed" row the empty pick matches no entry, so the selection stays at
    // Breeze.
    QTest::newRow("a sound, another picked") << qint64(1) << "Breeze" << "Tower" << "Tower" << qint64(11);
    QTest::newRow("no sound, a sound picked") << qint64(-1) << "Aucun" << "Bells" << "Bells" << qint64(0);
    QTest::newRow("no sound picked") << qint64(1) << "Breeze" << "Aucun" << "Aucun" << qint64(-1);
    QTest::newRow("a sound without clip ticks none") << kChime << "" << "Glass" << "Glass" << kGlass;
    QTest::newRow("dismissed") << qint64(1) << "Breeze" << "" << "Breeze" << qint64(1);
}

void MainSoundsTest::thePopUpListsTheSoundsWithClips()
{
    QFETCH(qint64, selected);
    QFETCH(QString, ticked);
    QFETCH(QString, pick);
    QFETCH(QString, label);
    QFETCH(qint64, selectedAfter);
    main().SubSoundSelect(selected);
    popUp_.pick = pick;

    // Emitting the label's action stands in for a click on the label.
    emit main().LabelSound->Action(0);

    QStringList expected;
    // The expected pop-up lists every sound except Chime, then "-" and "Aucun", with " ticked"
    // added to the ticked name.
    for (const QString& name : kSounds + QStringList{"-", "Aucun"}) {
        if (name != QLatin1String("Chime"))
            expected.append(name == ticked ? name + " ticked" : name);
    }
    QCOMPARE(popUp_.lines, expected);
    QCOMPARE(main().LabelSound->Text, label);
    QCOMPARE(main().SoundSelect, selectedAfter);
}

void MainSoundsTest::thePopUpOpensBelowTheLabel()
{
    // The window has a frame: its content lies inside it.
    QWidget* window = main().widget();
    // The window is waited for until it is exposed, so its geometry and frame hold real values.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint content = window->geometry().topLeft();
    QVERIFY(window->frameGeometry().topLeft() != content);
    // The label lies inside the set-up panel: the panel's offset counts.
    platform::Control* panel = main().CanvasFond;
    const int panelLeft = panel->left();
    // The panel is shifted by 7 to show that its offset counts. It is restored right after the
    // pop-up, so later cases see the usual layout.
    panel->setLeft(panelLeft + 7);
    emit main().LabelSound->Action(0);
    panel->setLeft(panelLeft);
    const QPoint labelInWindow(panelLeft + 7 + main().LabelSound->left(), main().LabelSound->top());
    // 4 points below the label's 18.
    QCOMPARE(popUp_.screenPoint, content + labelInWindow + QPoint(0, 22));
}

void MainSoundsTest::aDisabledLabelOpensNoPopUp()
{
    // The label is re-enabled at once for later cases; shown stays 0 because init reset it.
    main().LabelSound->setEnabled(false);
    emit main().LabelSound->Action(0);
    main().LabelSound->setEnabled(true);
    QCOMPARE(popUp_.shown, 0);
}

void MainSoundsTest::theSoundControlsStopDraggingTheWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("label") << "LabelSound";
    QTest::newRow("speaker") << "CanvasSpeaker";
}

void MainSoundsTest::theSoundControlsStopDraggingTheWindow()
{
    QFETCH(QString, control);
    // The label is the default control, and the speaker row switches the target to the speaker.
    platform::Control* target = main().LabelSound;
    if (control == QLatin1String("CanvasSpeaker"))
        target = main().CanvasSpeaker;
    // Dragging by the background is switched on first. Entering either control must turn it off,
    // and leaving must turn it back on.
    main().MoveByBackground(true);
    target->dispatchMouseEnter();
    QVERIFY(!main().isMovableByBackground());
    target->dispatchMouseExit();
    QVERIFY(main().isMovableByBackground());
}

ZR_TEST_MAIN(MainSoundsTest)
#include "MainSoundsTest.moc"
