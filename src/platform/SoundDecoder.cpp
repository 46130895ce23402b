#include "SoundDecoder.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
// A second of 44.1 kHz stereo: what a stream holds at most.
constexpr size_t kAhead = 44100 * 2;
// What the decoder reads at a time: four mp3 frames.
constexpr size_t kChunk = 4 * 1152 * 2;
} // namespace

SampleStream::SampleStream(std::unique_ptr<SampleSource> source)
    : source_(std::move(source)), ring_(kAhead)
{
}

bool SampleStream::take(qint16& sample)
{
    if (count_ == 0)
        return false;
    sample = ring_[first_];
    first_ = (first_ + 1) % ring_.size();
    --count_;
    taken_ = true;
    return true;
}

// Fills up once half the room is free: while a stream plays, the decoder
// wakes twice a second, not at every buffer of the audio thread.
bool SampleStream::wantsMore()
{
    if (restartSource_)
        return true;
    if (room() < kChunk)
        filling_ = false;
    else if (room() >= ring_.size() / 2)
        filling_ = true;
    return filling_ && !sourceEnded_;
}

// Nothing read means the end.
void SampleStream::append(const qint16* samples, size_t count)
{
    if (count == 0) {
        sourceEnded_ = true;
        return;
    }
    for (size_t i = 0; i < count; ++i)
        ring_[(first_ + count_ + i) % ring_.size()] = samples[i];
    count_ += count;
}

void SampleStream::restart()
{
    first_ = 0;
    count_ = 0;
    taken_ = false;
    sourceEnded_ = false;
    restartSource_ = true;
    ++start_;
}

SoundDecoder::~SoundDecoder()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wanted_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

std::shared_ptr<SampleStream> SoundDecoder::start(std::unique_ptr<SampleSource> source)
{
    std::shared_ptr<SampleStream> stream(new SampleStream(std::move(source)));
    streams_.push_back(stream);
    if (!thread_.joinable())
        thread_ = std::thread(&SoundDecoder::run, this);
    wake();
    return stream;
}

void SoundDecoder::rewind(SampleStream& stream)
{
    if (!stream.taken_)
        return;
    stream.restart();
    wake();
}

// Each turn reads one chunk for the first stream that wants one, with the
// mutex given up meanwhile: the stream stays alive, kept by the turn, even if
// its owner gives it up; a rewind meanwhile drops the chunk.
void SoundDecoder::run()
{
    std::vector<qint16> chunk(kChunk);
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<SampleStream> stream;
        wanted_.wait(lock, [&] { return quit_ || (stream = nextWanted()); });
        if (quit_)
            return;
        const bool restart = std::exchange(stream->restartSource_, false);
        const unsigned start = stream->start_;
        lock.unlock();
        size_t count = 0;
        // Nothing may escape this thread: a failure ends the sound.
        try {
            if (restart)
                stream->source_->restart();
            count = stream->source_->read(chunk.data(), chunk.size());
        } catch (...) {
            count = 0;
        }
        lock.lock();
        if (stream->start_ == start)
            stream->append(chunk.data(), count);
    }
}

std::shared_ptr<SampleStream> SoundDecoder::nextWanted()
{
    streams_.erase(std::remove_if(streams_.begin(), streams_.end(),
                                  [](const std::weak_ptr<SampleStream>& stream) { return stream.expired(); }),
                   streams_.end());
    for (const std::weak_ptr<SampleStream>& known : streams_) {
        std::shared_ptr<SampleStream> stream = known.lock();
        if (stream && stream->wantsMore())
            return stream;
    }
    return nullptr;
}

} // namespace platform
