#pragma once

#include <QFile>
#include <functional>
#include <memory>

namespace platform {

// A sound file opened once and played on demand: play once without waiting,
// stop (which rewinds, so every play starts from the beginning), ask whether
// it is playing. Nothing signals the end of a clip. None of these calls waits
// for the sound system or for decoding, which runs a little ahead of the play
// on a thread of its own. A play that must start at a given moment is made
// ready beforehand.
class SoundClip {
public:
    virtual ~SoundClip() = default;

    // Volume from 0 to 100.
    virtual void setVolume(int volume) = 0;
    // Has the sound's beginning decoded and kept until release(), and the
    // sound library loaded.
    virtual void prepare() = 0;
    // Has the output device opened for a play about to come; it stays open
    // until release(), or after that until nothing plays.
    virtual void openOutput() = 0;
    // Gives up what prepare() and openOutput() keep: they go once nothing plays.
    virtual void release() = 0;
    // Plays as soon as the device allows.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // Opens a sound from a file open for reading, which the clip keeps and
    // reads from, never by its name; null when it gives no sound.
    static std::unique_ptr<SoundClip> open(std::unique_ptr<QFile> file);

    // Tests replace the opener with fakes.
    using Opener = std::function<std::unique_ptr<SoundClip>(const QFile& file)>;
    static void setOpenerForTesting(Opener opener);
};

} // namespace platform
