#include "sounds/SoundList.h"

void SoundList::insert(const QString& name, std::unique_ptr<platform::SoundClip> clip)
{
    for (Entry& entry : entries_) {
        if (entry.name == name) {
            entry.clip = std::move(clip);
            return;
        }
    }
    entries_.push_back(Entry{name, std::move(clip)});
}
