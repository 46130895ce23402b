#include "sounds/SoundList.h"

void SoundList::insert(const QString& name, const QString& path)
{
    for (Entry& entry : entries_) {
        if (entry.name == name) {
            entry = Entry{name, path, false, nullptr};
            return;
        }
    }
    entries_.push_back(Entry{name, path, false, nullptr});
}

platform::SoundClip* SoundList::clip(qint64 position) const
{
    const Entry& entry = entries_.at(size_t(position));
    if (!entry.opened) {
        entry.clip = platform::SoundClip::open(entry.path);
        entry.opened = true;
    }
    return entry.clip.get();
}
