/*
 * Tests the sound catalogue's free functions and SoundList: which file names count as sounds, and
 * how keys are built, sorted and turned into display names. It also checks how loadSoundCatalogue
 * refills a list from a folder: entries that are not regular files keep their place with no clip,
 * a dangling link is dropped, and clips open only on the first clip() call. Last, it checks how
 * fillSoundMenu lays out the File sound sub-menu from a catalogue. Each case makes its own
 * FakeSoundClips, which records the files opened as clips and can be given names whose opening
 * fails. The helpers below turn lists and menus into string lists for single comparisons.
 */
#include "FakeSoundClip.h"
#include "TestMain.h"

#include "platform/Menu.h"
#include "sounds/SoundCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using platform::MenuItem;

namespace {
// One line per menu entry: its set name and index, text, tag and states.
QStringList describe(const MenuItem& menu)
{
    // For example, the separator has no name, index -1 and no tag, which gives "[-1] - tag=none".
    QStringList lines;
    for (int i = 0; i < menu.count(); ++i) {
        const MenuItem& item = *menu.item(i);
        // An entry without a tag shows "none" rather than an empty string.
        const QString tag = item.tag().isValid() ? item.tag().toString() : QStringLiteral("none");
        QString line = QStringLiteral("%1[%2] %3 tag=%4")
                           .arg(item.name())
                           .arg(item.index())
                           .arg(item.text(), tag);
        if (!item.enabled())
            line += QStringLiteral(" disabled");
        if (item.checked())
            line += QStringLiteral(" ticked");
        lines.append(line);
    }
    return lines;
}

// The sound sub-menu as the menu bar holds it before the sounds are known.
struct SoundMenu {
    MenuItem menu{QStringLiteral("FileSoundMenu"), QStringLiteral("Sons"), MenuItem::Kind::Menu};
    MenuItem& designEntry = menu.append(
        std::make_unique<MenuItem>(QStringLiteral("FileSoundItem"), QStringLiteral("Untitled")));
    SoundMenu() { designEntry.setIndex(0); }
};

// A catalogue of the given names, each with its file "NAME.mp3" made and
// open in folder; a name starting with "!" has no file, and so no clip.
void fill(SoundList& sounds, const QTemporaryDir& folder, const QStringList& names)
{
    for (const QString& name : names) {
        if (name.startsWith(QLatin1Char('!'))) {
            sounds.insert(name.mid(1), nullptr);
            continue;
        }
        auto file = std::make_unique<QFile>(QDir(folder.path()).filePath(name + QStringLiteral(".mp3")));
        QVERIFY(file->open(QIODevice::ReadWrite));
        sounds.insert(name, std::move(file));
    }
}

// For each entry, the name of the file its clip came from; empty when it has none.
QStringList clipFilesOf(const SoundList& sounds)
{
    QStringList files;
    for (qint64 i = 0; i < sounds.count(); ++i) {
        // clip(i) may open the clip on this first request. The cast gives null when there is no
        // clip or when the clip is not a fake.
        const auto* clip = dynamic_cast<FakeSoundClip*>(sounds.clip(i));
        files.append(clip ? QFileInfo(clip->path).fileName() : QString());
    }
    return files;
}

QStringList namesOf(const SoundList& sounds)
{
    QStringList names;
    for (qint64 i = 0; i < sounds.count(); ++i)
        names.append(sounds.name(i));
    return names;
}
} // namespace

class SoundCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void acceptsOnlyVisibleMp3Files_data();
    void acceptsOnlyVisibleMp3Files();
    void ordersAndNamesTheSounds_data();
    void ordersAndNamesTheSounds();
    void keyHoldsLowerBaseAndFileName();
    void titleCasesEachWord_data();
    void titleCasesEachWord();
    void loadsTheFolderOnce_data();
    void loadsTheFolderOnce();
    void aMissingFolderGivesAnEmptyCatalogue();
    void whatGivesNoFileKeepsItsPlace_data();
    void whatGivesNoFileKeepsItsPlace();
    void opensEachClipFromTheFileItChecked();
    void laysOutTheSoundMenu_data();
    void laysOutTheSoundMenu();
};

void SoundCatalogueTest::acceptsOnlyVisibleMp3Files_data()
{
    // The ending is matched without regard to letter case. A leading dot hides a file, and only a
    // final ".mp3" counts.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "Bell.mp3" << true;
    QTest::newRow("upper-case ending") << "Song.MP3" << true;
    QTest::newRow("hidden") << ".hidden.mp3" << false;
    QTest::newRow("ending only inside") << "song.mp3.bak" << false;
    QTest::newRow("longer ending") << "tune.mp3x" << false;
    QTest::newRow("other sound type") << "tune.wav" << false;
}

void SoundCatalogueTest::acceptsOnlyVisibleMp3Files()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(isSoundFileName(name), accepted);
}

void SoundCatalogueTest::ordersAndNamesTheSounds_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("letter case does not order") << QStringList{"b.mp3", "A.mp3", "c.mp3"}
                                                << QStringList{"A", "B", "C"};
    // The keys "bell 2|Bell 2.mp3", "bells|Bells.mp3" and "bell|Bell.mp3" sort in that order,
    // because a space and "s" both come before "|".
    QTest::newRow("a longer name that starts alike comes first")
        << QStringList{"Bell.mp3", "Bells.mp3", "Bell 2.mp3"} << QStringList{"Bell 2", "Bells", "Bell"};
    QTest::newRow("upper-case ending cut") << QStringList{"Song.MP3"} << QStringList{"Song"};
    QTest::newRow("title-cased") << QStringList{"DOOR BELL.mp3"} << QStringList{"Door Bell"};
    // Two different files may show the same display name.
    QTest::newRow("same display name twice") << QStringList{"bell.mp3.mp3", "bell.mp3"}
                                             << QStringList{"Bell", "Bell"};
}

void SoundCatalogueTest::ordersAndNamesTheSounds()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QStringList shown;
    for (const QString& key : sortedSoundKeys(files))
        shown.append(soundKeyDisplayName(key));
    QCOMPARE(shown, names);
}

void SoundCatalogueTest::keyHoldsLowerBaseAndFileName()
{
    const QString key = soundKey(QStringLiteral("Door Bell.mp3"));
    // A key is the lower-cased base, a bar, then the file name. For "a|b.mp3" the key is
    // "a|b|a|b.mp3", and the field after the first bar is "b", not the file name.
    QCOMPARE(key, QStringLiteral("door bell|Door Bell.mp3"));
    QCOMPARE(soundKeyFileName(key), QStringLiteral("Door Bell.mp3"));
    QCOMPARE(soundKeyFileName(soundKey(QStringLiteral("a|b.mp3"))), QStringLiteral("b"));
}

void SoundCatalogueTest::titleCasesEachWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case") << "DOOR BELL" << "Door Bell";
    QTest::newRow("lower case") << "door bell" << "Door Bell";
    // Runs of spaces are kept as they are.
    QTest::newRow("several spaces") << "big  ben" << "Big  Ben";
    QTest::newRow("digits") << "bell 2" << "Bell 2";
    QTest::newRow("accented") << "église" << "Église";
}

void SoundCatalogueTest::titleCasesEachWord()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QCOMPARE(titleCase(text), title);
}

void SoundCatalogueTest::loadsTheFolderOnce_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QStringList>("names");
    // For each entry, the file its clip came from; empty when it has none.
    QTest::addColumn<QStringList>("clipFiles");
    QTest::newRow("sorted and filtered")
        << QStringList{"b.mp3", "A.mp3", "c.mp3", ".hidden.mp3", "notes.txt"} << QStringList{}
        << QStringList{"A", "B", "C"} << QStringList{"A.mp3", "b.mp3", "c.mp3"};
    // Both files show as "Bell", so the list keeps one entry, and the file whose key sorts later
    // supplies its clip.
    QTest::newRow("the later key replaces the clip")
        << QStringList{"bell.mp3", "bell.mp3.mp3"} << QStringList{} << QStringList{"Bell"}
        << QStringList{"bell.mp3.mp3"};
    // B's clip fails to open, yet B keeps its name and position with an empty clip file.
    QTest::newRow("a clip that fails still counts")
        << QStringList{"A.mp3", "B.mp3", "C.mp3"} << QStringList{"B.mp3"}
        << QStringList{"A", "B", "C"} << QStringList{"A.mp3", "", "C.mp3"};
    // As in keyHoldsLowerBaseAndFileName, this key leads to a file named "b", which does not
    // exist, so the entry is dropped.
    QTest::newRow("a bar in the name points at no file")
        << QStringList{"a|b.mp3", "C.mp3"} << QStringList{} << QStringList{"C"}
        << QStringList{"C.mp3"};
}

void SoundCatalogueTest::loadsTheFolderOnce()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, names);
    QFETCH(QStringList, clipFiles);
    QTemporaryDir folder;
    for (const QString& name : files) {
        QFile file(QDir(folder.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    FakeSoundClips fakes(failing);
    SoundList sounds;
    // The leftover entry shows that loading replaces the list's earlier contents.
    sounds.insert(QStringLiteral("Left over"), nullptr);

    loadSoundCatalogue(sounds, folder.path());

    QCOMPARE(namesOf(sounds), names);
    // The clips are opened when first asked for, once.
    QVERIFY(fakes.opened.isEmpty());
    QCOMPARE(clipFilesOf(sounds), clipFiles);
    // Asked again, none is opened anew.
    QCOMPARE(clipFilesOf(sounds), clipFiles);
    // A failing open is recorded too, so the count equals the number of entries: each is tried
    // exactly once.
    QCOMPARE(fakes.opened.size(), clipFiles.size());
}

void SoundCatalogueTest::aMissingFolderGivesAnEmptyCatalogue()
{
    QTemporaryDir folder;
    SoundList sounds;
    sounds.insert(QStringLiteral("Left over"), nullptr);
    // The "Sounds" subfolder is never created, so the path leads nowhere and the leftover entry is
    // cleared.
    loadSoundCatalogue(sounds, QDir(folder.path()).filePath(QStringLiteral("Sounds")));
    QCOMPARE(sounds.count(), 0);
}

void SoundCatalogueTest::whatGivesNoFileKeepsItsPlace_data()
{
    // Between the files "A.mp3" and "C.mp3", an entry "B.mp3" of this kind.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    // For each entry, the file its clip came from; empty when it has none.
    QTest::addColumn<QStringList>("clipFiles");
    const QStringList all{"A", "B", "C"};
    const QStringList withoutB{"A.mp3", "", "C.mp3"};
    QTest::newRow("a folder") << "folder" << all << withoutB;
    QTest::newRow("a pipe") << "pipe" << all << withoutB;
    QTest::newRow("a link to a device") << "link to /dev/zero" << all << withoutB;
    QTest::newRow("a link to a folder") << "link to /" << all << withoutB;
    // The link to A.mp3 is opened as its own clip, so A.mp3 appears twice.
    QTest::newRow("a link to a sound") << "link to A.mp3" << all << QStringList{"A.mp3", "A.mp3", "C.mp3"};
    // A dangling link is dropped, not kept as an empty place.
    QTest::newRow("a link to nothing") << "link to gone.mp3" << QStringList{"A", "C"}
                                       << QStringList{"A.mp3", "C.mp3"};
}

// Only regular files are read: a pipe would block the start for ever, until
// a writer came. The others keep their positions, which the settings store.
void SoundCatalogueTest::whatGivesNoFileKeepsItsPlace()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    QFETCH(QStringList, clipFiles);
    QTemporaryDir temporary;
    const QDir folder(temporary.path());
    for (const QString& name : {QStringLiteral("A.mp3"), QStringLiteral("C.mp3")}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString entry = folder.filePath(QStringLiteral("B.mp3"));
    // For a link row, section(' ', 2) takes the target after "link to": for example, "link to
    // /dev/zero" gives "/dev/zero". A relative target such as "A.mp3" resolves inside the link's
    // folder.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(folder.mkdir(QStringLiteral("B.mp3")));
    else
        QVERIFY(QFile::link(kind.section(QLatin1Char(' '), 2), entry));
    FakeSoundClips fakes;
    SoundList sounds;

    loadSoundCatalogue(sounds, folder.path());

    QCOMPARE(namesOf(sounds), names);
    QCOMPARE(clipFilesOf(sounds), clipFiles);
    // What gives no file is never opened as a sound.
    QStringList opened = clipFiles;
    opened.removeAll(QString());
    QCOMPARE(fakes.opened, opened);
}

// Between the listing and the clip's opening, the name may come to lead to
// something else: the clip is opened from the file that was checked.
void SoundCatalogueTest::opensEachClipFromTheFileItChecked()
{
    QTemporaryDir temporary;
    QDir folder(temporary.path());
    // A real sound file is copied so the clip can actually be opened from it.
    QVERIFY(QFile::copy(QStringLiteral(ZR_TEST_BUNDLE "/Resources/Sounds/Ripple.mp3"),
                        folder.filePath(QStringLiteral("Ripple.mp3"))));
    SoundList sounds;
    loadSoundCatalogue(sounds, folder.path());
    // The file is swapped for a folder after loading and before the clip is asked for. A clip
    // still comes back, which shows it was opened from the file checked during the load.
    QVERIFY(folder.remove(QStringLiteral("Ripple.mp3")));
    QVERIFY(folder.mkdir(QStringLiteral("Ripple.mp3")));

    QCOMPARE(namesOf(sounds), QStringList{QStringLiteral("Ripple")});
    QVERIFY(sounds.clip(0));
}

void SoundCatalogueTest::laysOutTheSoundMenu_data()
{
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QStringList>("entries");
    // After the sounds come the separator, with index -1 and no tag, then "Aucun" at index count +
    // 1 with tag -1.
    QTest::newRow("three sounds") << QStringList{"A", "B", "C"}
                                  << QStringList{"FileSoundItem[0] A tag=0",
                                                 "FileSoundItem[1] B tag=1",
                                                 "FileSoundItem[2] C tag=2",
                                                 "[-1] - tag=none",
                                                 "FileSoundItem[4] Aucun tag=-1"};
    QTest::newRow("one sound") << QStringList{"Bell"}
                               << QStringList{"FileSoundItem[0] Bell tag=0", "[-1] - tag=none",
                                              "FileSoundItem[2] Aucun tag=-1"};
    // With an empty catalogue the design entry is left exactly as it was, tick included.
    QTest::newRow("no sound") << QStringList{}
                              << QStringList{"FileSoundItem[0] Untitled tag=none ticked"};
    // The menu enabling enables every entry: those without a clip are listed too.
    QTest::newRow("sounds without a clip") << QStringList{"!A", "B", "!C"}
                                           << QStringList{"FileSoundItem[0] A tag=0",
                                                          "FileSoundItem[1] B tag=1",
                                                          "FileSoundItem[2] C tag=2",
                                                          "[-1] - tag=none",
                                                          "FileSoundItem[4] Aucun tag=-1"};
}

void SoundCatalogueTest::laysOutTheSoundMenu()
{
    QFETCH(QStringList, sounds);
    QFETCH(QStringList, entries);
    QTemporaryDir folder;
    FakeSoundClips fakes;
    SoundList catalogue;
    // Creates and opens the named files in folder; names starting with "!" get an entry with no
    // file.
    fill(catalogue, folder, sounds);
    SoundMenu menu;
    // Ticked beforehand, to see that filling clears it and an empty catalogue does not.
    menu.designEntry.setChecked(true);

    fillSoundMenu(menu.menu, menu.designEntry, catalogue, QStringLiteral("Aucun"));

    // Laying out the menu opens no clip.
    QVERIFY(fakes.opened.isEmpty());
    QCOMPARE(describe(menu.menu), entries);
}

ZR_TEST_MAIN(SoundCatalogueTest)
#include "SoundCatalogueTest.moc"
