#pragma once

#include "platform/SoundClip.h"

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

// A clip that makes no sound: it records what it is asked, and plays until
// the test calls end(), as a real clip plays until its samples run out.
class FakeSoundClip : public QObject, public platform::SoundClip {
public:
    explicit FakeSoundClip(const QString& path) : path(path) {}

    const QString path;
    int volume = 100;
    int plays = 0;
    int stops = 0;
    int prepares = 0;
    // What prepare() and openOutput() keep until release().
    bool prepared = false;
    bool outputOpen = false;
    // Runs as the clip starts: tests see the state of the moment.
    std::function<void()> onPlay;

    void setVolume(int value) override { volume = value; }
    void prepare() override
    {
        ++prepares;
        prepared = true;
    }
    void openOutput() override { outputOpen = true; }
    void release() override
    {
        prepared = false;
        outputOpen = false;
    }
    void play() override
    {
        ++plays;
        playing_ = true;
        if (onPlay)
            onPlay();
    }
    void stop() override
    {
        ++stops;
        playing_ = false;
    }
    bool isPlaying() const override { return playing_; }

    // The clip runs out by itself.
    void end() { playing_ = false; }

private:
    bool playing_ = false;
};

// While alive, every opened sound is a FakeSoundClip, except the files named
// in failing, which open to no clip. A clip's path is that of the file it was
// handed, found through the descriptor, links resolved. The fakes are found
// by file name; a fake whose owner has gone, or that was never opened, reads
// as null.
class FakeSoundClips {
public:
    explicit FakeSoundClips(const QStringList& failing = {})
    {
        platform::SoundClip::setOpenerForTesting(
            [this, failing](const QFile& file) -> std::unique_ptr<platform::SoundClip> {
                const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(file.handle()));
                const QString name = QFileInfo(path).fileName();
                opened.append(name);
                if (failing.contains(name))
                    return nullptr;
                auto clip = std::make_unique<FakeSoundClip>(path);
                clips_.insert(name, clip.get());
                return clip;
            });
    }
    ~FakeSoundClips() { platform::SoundClip::setOpenerForTesting(nullptr); }
    FakeSoundClips(const FakeSoundClips&) = delete;
    FakeSoundClips& operator=(const FakeSoundClips&) = delete;

    // The file names in the order they were opened.
    QStringList opened;

    FakeSoundClip* clip(const QString& fileName) const { return clips_.value(fileName); }

private:
    QHash<QString, QPointer<FakeSoundClip>> clips_;
};
