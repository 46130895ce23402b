/*
 * Keeps catalogue entries in first-insertion order and opens each clip from its stored file when
 * first asked for.
 */
#include "sounds/SoundList.h"

void SoundList::insert(const QString& name, std::unique_ptr<QFile> file)
{
    for (Entry& entry : entries_) {
        if (entry.name == name) {
            // Replacing also drops any clip already opened.
            entry = Entry{name, std::move(file), nullptr};
            return;
        }
    }
    entries_.push_back(Entry{name, std::move(file), nullptr});
}

platform::SoundClip* SoundList::clip(qint64 position) const
{
    // at() throws std::out_of_range on an invalid position.
    const Entry& entry = entries_.at(size_t(position));
    if (entry.file)
        entry.clip = platform::SoundClip::open(std::move(entry.file));
    return entry.clip.get();
}

void SoundList::openClips() const
{
    for (qint64 i = 0; i < count(); ++i)
        clip(i);
}
