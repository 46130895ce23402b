#pragma once

#include "platform/SoundClip.h"

#include <QString>
#include <memory>
#include <vector>

// The alarm-sound catalogue: display names in the order of first insertion,
// each with its clip (or none, when the file could not be opened). Storing
// under a name already present replaces that entry's clip.
class SoundList {
public:
    void insert(const QString& name, std::unique_ptr<platform::SoundClip> clip);
    void clear() { entries_.clear(); }

    qint64 count() const { return qint64(entries_.size()); }
    bool isPosition(qint64 position) const { return position >= 0 && position < count(); }
    // The name and clip at a position; the position must be valid.
    QString name(qint64 position) const { return entries_.at(size_t(position)).name; }
    platform::SoundClip* clip(qint64 position) const { return entries_.at(size_t(position)).clip.get(); }

private:
    struct Entry {
        QString name;
        std::unique_ptr<platform::SoundClip> clip;
    };
    std::vector<Entry> entries_;
};
