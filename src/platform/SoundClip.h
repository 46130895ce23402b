#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform {

// A sound file opened once and played on demand: play once without waiting,
// stop (which rewinds, so every play starts from the beginning), ask whether
// it is playing. Nothing signals the end of a clip.
class SoundClip {
public:
    virtual ~SoundClip() = default;

    // Volume from 0 to 100.
    virtual void setVolume(int volume) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // Opens a sound file; null when it cannot be decoded.
    static std::unique_ptr<SoundClip> open(const QString& path);

    // Tests replace the opener with fakes.
    using Opener = std::function<std::unique_ptr<SoundClip>(const QString& path)>;
    static void setOpenerForTesting(Opener opener);
};

} // namespace platform
