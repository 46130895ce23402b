#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Where a stream's samples come from; used on the decoder's thread only.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    // Up to count samples into out, from where the last read ended; 0 at the
    // end and on a failure.
    virtual size_t read(qint16* out, size_t count) = 0;
    // The next read starts from the beginning.
    virtual void restart() = 0;
};

// A sound's samples from its beginning, decoded a bounded way ahead of its
// play: however long the sound, a stream holds a second of it at most. Its
// members are used with the decoder's mutex held.
class SampleStream {
public:
    // The next sample, false when none is decoded yet or the sound has ended.
    bool take(qint16& sample);
    // Every sample of the sound has been taken.
    bool ended() const { return sourceEnded_ && count_ == 0; }
    // Whether the decoder has more to do for it.
    bool wantsMore();

private:
    friend class SoundDecoder;
    explicit SampleStream(std::unique_ptr<SampleSource> source);

    size_t room() const { return ring_.size() - count_; }
    void append(const qint16* samples, size_t count);
    void restart();

    std::unique_ptr<SampleSource> source_; // read on the decoder's thread only
    std::vector<qint16> ring_;
    size_t first_ = 0;
    size_t count_ = 0;
    bool taken_ = false;         // a sample has been taken since the beginning
    bool sourceEnded_ = false;   // the source gave its last sample
    bool restartSource_ = false; // the decoder must start the source again
    bool filling_ = true;
    unsigned start_ = 0; // counts the restarts: a read from before one is dropped
};

// The thread that decodes every stream ahead of its play, so that neither the
// user-interface thread nor the audio thread waits for a decoder. It shares
// the mutex of those who take the samples; it reads the sources without it.
// The thread starts with the first stream and waits, without waking, while
// no stream wants more.
class SoundDecoder {
public:
    explicit SoundDecoder(std::mutex& mutex) : mutex_(mutex) {}
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // With the mutex held. A stream of the source's samples, decoded from
    // now on for as long as someone keeps it.
    std::shared_ptr<SampleStream> start(std::unique_ptr<SampleSource> source);
    // The stream plays from its beginning again, unless nothing was taken.
    void rewind(SampleStream& stream);
    // Called once samples were taken: a stream may want more.
    void wake() { wanted_.notify_one(); }

private:
    void run();
    std::shared_ptr<SampleStream> nextWanted();

    std::mutex& mutex_;
    std::condition_variable wanted_;
    // Under the mutex.
    std::vector<std::weak_ptr<SampleStream>> streams_;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace platform
