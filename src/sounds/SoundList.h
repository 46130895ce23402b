#pragma once

#include "platform/SoundClip.h"

#include <QFile>
#include <QString>
#include <memory>
#include <vector>

// The alarm-sound catalogue: display names in the order of first insertion,
// each with the file of its clip, already open. A clip is opened from its
// file when it is first asked for (opening decodes the file's first frame,
// which the start need not wait for), once; none when the file gives no
// sound. An entry without a file has no clip and is never opened. Storing
// under a name already present replaces that entry's file.
class SoundList {
public:
    void insert(const QString& name, std::unique_ptr<QFile> file);
    void clear() { entries_.clear(); }

    qint64 count() const { return qint64(entries_.size()); }
    bool isPosition(qint64 position) const { return position >= 0 && position < count(); }
    // The name and clip at a position; the position must be valid.
    QString name(qint64 position) const { return entries_.at(size_t(position)).name; }
    platform::SoundClip* clip(qint64 position) const;
    // The clip at a valid position if it has been opened, without opening it.
    platform::SoundClip* openedClip(qint64 position) const { return entries_.at(size_t(position)).clip.get(); }
    // Opens every clip not opened yet.
    void openClips() const;

private:
    struct Entry {
        QString name;
        // Until the clip is opened from it.
        mutable std::unique_ptr<QFile> file;
        mutable std::unique_ptr<platform::SoundClip> clip;
    };
    std::vector<Entry> entries_;
};
