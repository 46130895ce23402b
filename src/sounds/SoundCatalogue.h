#pragma once

#include "sounds/SoundList.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {
class MenuItem;
}

// The alarm-sound catalogue's rules, apart from any window: which files of the
// bundle's "Sounds" folder are sounds, their order and display names, and the
// menus that list them.

// Not hidden, and ending in ".mp3" in any letter case.
bool isSoundFileName(const QString& fileName);

// "lower-case base name|full file name", e.g. "door bell|Door Bell.mp3"; the
// base name is the part before the first ".mp3", in any letter case.
QString soundKey(const QString& fileName);

// The keys of the accepted file names, in catalogue order: plain character-code
// order of the whole key, so "bell 2|…" and "bells|…" come before "bell|…".
QStringList sortedSoundKeys(const QStringList& fileNames);

// Read back from a key: the title-cased base name and the file name.
QString soundKeyDisplayName(const QString& key);
QString soundKeyFileName(const QString& key);

// Every word, separated by white space, starts with a capital, the rest in
// lower case: "DOOR BELL" gives "Door Bell".
QString titleCase(const QString& text);

// Refills sounds from the folder, each with its file open: its clip is opened
// from that file when first asked for. A folder, pipe or device of such a
// name, or a file that cannot be read, keeps its entry and its place, with
// no clip, and is never opened; a name that leads to nothing is passed over.
// Files that share a display name share one entry, whose clip is the later
// key's.
void loadSoundCatalogue(SoundList& sounds, const QString& soundsFolder);

// Turns the sub-menu's design entry into sound 0 and appends copies of it for
// the others (index and tag = position), a separator and the entry for no
// sound (index n + 1, tag -1), all enabled, those without a clip too. An
// empty catalogue leaves the menu untouched. It opens no clip.
void fillSoundMenu(platform::MenuItem& soundMenu, platform::MenuItem& designEntry,
                   const SoundList& sounds, const QString& noneText);

// The sound label's pop-up: the sounds that have a clip (tag = position), a
// separator and the entry for no sound (tag -1); the selected one is ticked.
std::unique_ptr<platform::MenuItem> soundPopUpMenu(const SoundList& sounds, qint64 selected,
                                                   const QString& noneText);
