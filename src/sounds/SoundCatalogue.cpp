/*
 * Turns the names in a sounds folder into the catalogue and its menus. Accepted names become keys
 * that carry both the sort order and the file name, and the sorted keys are opened one by one into
 * a SoundList. Both menu builders then read that list by position, which the settings store and
 * every tag holds.
 */
#include "sounds/SoundCatalogue.h"

#include "platform/Menu.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using platform::MenuItem;

namespace {
const QString kSoundEnding = QStringLiteral(".mp3");
const QChar kKeySeparator = QLatin1Char('|');
const QString kSeparatorText = QStringLiteral("-");

MenuItem& appendCopy(MenuItem& menu, const MenuItem& model, const QString& text, qint64 tag)
{
    MenuItem& copy = menu.append(model.clone());
    // The copy's index is its place in the menu just after the append: an item appended to a menu
    // holding two items gets index 2.
    copy.setIndex(menu.count() - 1);
    copy.setText(text);
    copy.setTag(tag);
    copy.setChecked(false);
    return copy;
}

void appendSeparator(MenuItem& menu)
{
    menu.append(std::make_unique<MenuItem>(QString(), kSeparatorText));
}

MenuItem& appendPopUpItem(MenuItem& menu, const QString& text, qint64 tag, bool checked)
{
    MenuItem& item = menu.append(std::make_unique<MenuItem>(QString(), text));
    item.setTag(tag);
    item.setChecked(checked);
    return item;
}
} // namespace

bool isSoundFileName(const QString& fileName)
{
    return !fileName.startsWith(QLatin1Char('.'))
        && fileName.endsWith(kSoundEnding, Qt::CaseInsensitive);
}

QString soundKey(const QString& fileName)
{
    // indexOf finds the first ".mp3" in any case, so "Tone.MP3.mp3" gives "tone|Tone.MP3.mp3";
    // sortedSoundKeys passes only names isSoundFileName accepted, so there the ending is always
    // found.
    const QString base = fileName.left(fileName.indexOf(kSoundEnding, 0, Qt::CaseInsensitive));
    return base.toLower() + kKeySeparator + fileName;
}

QStringList sortedSoundKeys(const QStringList& fileNames)
{
    QStringList keys;
    for (const QString& name : fileNames) {
        if (isSoundFileName(name))
            keys.append(soundKey(name));
    }
    // QString's operator< compares UTF-16 code units, with no locale; the lower-cased part before
    // the separator decides first, and the file names decide only between equal lower-cased base
    // names.
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString soundKeyDisplayName(const QString& key)
{
    return titleCase(key.section(kKeySeparator, 0, 0));
}

QString soundKeyFileName(const QString& key)
{
    return key.section(kKeySeparator, 1, 1);
}

QString titleCase(const QString& text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& c : result) {
        if (wordStart)
            c = c.toUpper();
        // Only the character after white space, or the first one, is raised, so "jack-in-the-box"
        // gives "Jack-in-the-box".
        wordStart = c.isSpace();
    }
    return result;
}

void loadSoundCatalogue(SoundList& sounds, const QString& soundsFolder)
{
    sounds.clear();
    const QDir folder(soundsFolder);
    if (soundsFolder.isEmpty() || !folder.exists())
        return;
    const QStringList names = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& key : sortedSoundKeys(names)) {
        auto file = std::make_unique<QFile>();
        const platform::FileOpening opening = platform::openRegularFile(folder.filePath(soundKeyFileName(key)), *file);
        // Gone since the listing, or a "|" in the name, whose key names
        // another file, normally absent.
        if (opening == platform::FileOpening::Missing)
            continue;
        // What gives no file to read still counts, so that every later
        // sound keeps its position, which the settings store.
        if (opening == platform::FileOpening::Refused)
            file.reset();
        // "Bell.mp3" and "bell.MP3" share the display name "Bell"; the second key sorts later,
        // since 'B' is below 'b', so its file replaces the first in place.
        sounds.insert(soundKeyDisplayName(key), std::move(file));
    }
}

void fillSoundMenu(MenuItem& soundMenu, MenuItem& designEntry, const SoundList& sounds,
                   const QString& noneText)
{
    if (sounds.count() == 0)
        return;
    // The existing design entry is reused as position 0; only positions 1 to n - 1 are copies of
    // it.
    designEntry.setText(sounds.name(0));
    designEntry.setTag(qint64(0));
    designEntry.setChecked(false);
    designEntry.setEnabled(true);
    for (qint64 i = 1; i < sounds.count(); ++i)
        appendCopy(soundMenu, designEntry, sounds.name(i), i);
    appendSeparator(soundMenu);
    // Tag -1 is the value SubSoundSelect treats as no sound.
    appendCopy(soundMenu, designEntry, noneText, -1);
}

std::unique_ptr<MenuItem> soundPopUpMenu(const SoundList& sounds, qint64 selected,
                                         const QString& noneText)
{
    auto menu = std::make_unique<MenuItem>(QString(), QString(), MenuItem::Kind::Menu);
    for (qint64 i = 0; i < sounds.count(); ++i) {
        // clip opens any clip not opened yet, so building the pop-up can decode files; entries
        // without a clip are left out, and tags keep catalogue positions so the gaps shift no
        // choice.
        if (sounds.clip(i))
            appendPopUpItem(*menu, sounds.name(i), i, i == selected);
    }
    appendSeparator(*menu);
    appendPopUpItem(*menu, noneText, -1, selected == -1);
    return menu;
}
