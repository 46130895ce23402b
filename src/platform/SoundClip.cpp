#include "SoundClip.h"

#include "AudioDevice.h"
#include "SoundDecoder.h"

#include <QCoreApplication>
#include <QFile>

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Every clip is decoded to this one format, so that the mixer only adds samples.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFramesPerBuffer = 1024;

struct Mpg123Deleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

// One reading of a clip's file, at a place of its own: each starts at the
// beginning, and none moves the place of another.
struct FileReading {
    int descriptor;
    off_t offset = 0;

    static mpg123_ssize_t read(void* handle, void* buffer, size_t bytes)
    {
        auto* reading = static_cast<FileReading*>(handle);
        const ssize_t done = ::pread(reading->descriptor, buffer, bytes, reading->offset);
        if (done > 0)
            reading->offset += done;
        return done;
    }

    static off_t seek(void* handle, off_t offset, int whence)
    {
        auto* reading = static_cast<FileReading*>(handle);
        off_t base = 0;
        struct stat status {};
        if (whence == SEEK_CUR)
            base = reading->offset;
        else if (whence == SEEK_END && ::fstat(reading->descriptor, &status) == 0)
            base = status.st_size;
        else if (whence != SEEK_SET)
            return -1;
        if (base + offset < 0)
            return -1;
        reading->offset = base + offset;
        return reading->offset;
    }
};

std::unique_ptr<mpg123_handle, Mpg123Deleter> openMp3(FileReading& reading)
{
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, Mpg123Deleter> handle(mpg123_new(nullptr, &error));
    if (!handle)
        return nullptr;
    mpg123_handle* mh = handle.get();
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(mh);
    mpg123_format(mh, kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_replace_reader_handle(mh, &FileReading::read, &FileReading::seek, nullptr) != MPG123_OK
        || mpg123_open_handle(mh, &reading) != MPG123_OK)
        return nullptr;
    return handle;
}

// The file's samples as interleaved 16-bit stereo at kRate, read as far as
// they are asked for. It reads through a descriptor of its own, a duplicate
// of the clip's, so that a clip that goes while its stream is being decoded
// closes nothing under the decoder.
class Mp3Source final : public SampleSource {
public:
    explicit Mp3Source(int descriptor) : reading_{::fcntl(descriptor, F_DUPFD_CLOEXEC, 0)} {}
    ~Mp3Source() override
    {
        handle_.reset();
        if (reading_.descriptor >= 0)
            ::close(reading_.descriptor);
    }
    Mp3Source(const Mp3Source&) = delete;
    Mp3Source& operator=(const Mp3Source&) = delete;

    size_t read(qint16* out, size_t count) override
    {
        if (reading_.descriptor < 0)
            return 0;
        if (!handle_)
            handle_ = openMp3(reading_);
        if (!handle_)
            return 0;
        for (;;) {
            size_t done = 0;
            const int result = mpg123_read(handle_.get(), out, count * sizeof(qint16), &done);
            if (done > 0)
                return done / sizeof(qint16);
            if (result != MPG123_NEW_FORMAT)
                return 0;
        }
    }

    // A new decoding from the file's first byte.
    void restart() override
    {
        handle_.reset();
        reading_.offset = 0;
    }

private:
    FileReading reading_;
    std::unique_ptr<mpg123_handle, Mpg123Deleter> handle_;
};

// Opening only checks that the file gives sound: its first frame. mpg123
// reports a text file as a stream without frames.
bool isMp3(int descriptor)
{
    std::vector<qint16> frame(1152 * kChannels);
    return Mp3Source(descriptor).read(frame.data(), frame.size()) > 0;
}

class DecodedClip;

// A stream the clips gave up, freed once the mutex is given back.
using Unused = std::vector<std::shared_ptr<SampleStream>>;

// The one output device, shared by every clip. SDL's audio thread runs the
// callback, which mixes the clips that play from their streams; the decoder's
// thread keeps the streams filled. The mutex guards everything the threads
// share: the playing list, the streams and each clip's volume and flags.
// Nothing asks the device for anything with the mutex held: the device's
// thread takes it to silence the clips when an open fails.
class Mixer {
public:
    static Mixer& shared()
    {
        // Never destroyed: SDL's audio thread may still run at exit.
        static Mixer* mixer = new Mixer();
        return *mixer;
    }

    std::mutex& mutex() { return mutex_; }
    AudioDevice& device() { return device_; }
    SoundDecoder& decoder() { return decoder_; }

    // Frees the streams that neither play nor are kept ready, and closes the
    // device once nothing plays and no clip keeps it: an open device wakes
    // SDL's thread about forty times a second even when silent.
    // User-interface thread only.
    void closeWhenIdle();

    // With the mutex held.
    void addPlaying(DecodedClip* clip);
    void removePlaying(DecodedClip* clip);
    void addKnown(DecodedClip* clip) { known_.push_back(clip); }
    void removeKnown(DecodedClip* clip);

private:
    Mixer();

    static void SDLCALL callback(void* userdata, Uint8* stream, int length);
    void mix(qint16* out, size_t count);
    // On the device's thread: a clip that cannot be heard does not play.
    void silenceAll();

    // On the audio thread: once the last clip has run out, the
    // user-interface thread is asked to close the device and free the sound.
    void closeLaterOnceSilent();

    std::mutex mutex_;
    std::vector<DecodedClip*> playing_;
    std::vector<DecodedClip*> known_;
    bool closeAsked_ = false;
    SoundDecoder decoder_{mutex_};
    AudioDevice device_;
};

// A clip plays from a stream, decoded a little ahead on the decoder's thread,
// which it has while it plays or is prepared: twelve sounds, or one long one,
// would otherwise hold megabytes for nothing. A prepared clip's stream waits
// at its beginning, decoded, for the play.
class DecodedClip final : public SoundClip {
public:
    explicit DecodedClip(std::unique_ptr<QFile> file) : file_(std::move(file))
    {
        std::lock_guard lock(Mixer::shared().mutex());
        Mixer::shared().addKnown(this);
    }

    ~DecodedClip() override
    {
        std::shared_ptr<SampleStream> unused;
        {
            std::lock_guard lock(Mixer::shared().mutex());
            Mixer::shared().removePlaying(this);
            Mixer::shared().removeKnown(this);
            unused = std::move(stream_);
        }
        Mixer::shared().closeWhenIdle();
    }

    void setVolume(int volume) override
    {
        std::lock_guard lock(Mixer::shared().mutex());
        volume_ = std::clamp(volume, 0, 100);
    }

    void prepare() override
    {
        Mixer::shared().device().loadLibrary();
        std::lock_guard lock(Mixer::shared().mutex());
        kept_ = true;
        startStreamLocked();
    }

    void openOutput() override
    {
        Mixer::shared().device().open();
        std::lock_guard lock(Mixer::shared().mutex());
        keepsDevice_ = true;
    }

    void release() override
    {
        {
            std::lock_guard lock(Mixer::shared().mutex());
            kept_ = false;
            keepsDevice_ = false;
        }
        Mixer::shared().closeWhenIdle();
    }

    // Playing before the device is asked for, so that an open failing
    // meanwhile silences it rather than leave it playing unheard. A prepared
    // clip starts with the device's next buffer; another one once the
    // decoder has its first samples.
    void play() override
    {
        Mixer& mixer = Mixer::shared();
        {
            std::lock_guard lock(mixer.mutex());
            startStreamLocked();
            mixer.decoder().rewind(*stream_);
            playing_ = true;
            mixer.addPlaying(this);
        }
        mixer.device().open();
    }

    void stop() override
    {
        {
            std::lock_guard lock(Mixer::shared().mutex());
            playing_ = false;
            Mixer::shared().removePlaying(this);
        }
        Mixer::shared().closeWhenIdle();
    }

    bool isPlaying() const override
    {
        bool playing = false;
        {
            std::lock_guard lock(Mixer::shared().mutex());
            playing = playing_;
        }
        if (!playing)
            Mixer::shared().closeWhenIdle();
        return playing;
    }

    // On the audio thread, with the mutex held: the next sample at the
    // clip's volume; 0 while the decoder is behind, and once the clip has
    // ended.
    int nextSample()
    {
        if (!playing_)
            return 0;
        qint16 sample = 0;
        if (stream_->take(sample))
            return sample * volume_ / 100;
        if (stream_->ended())
            playing_ = false;
        return 0;
    }

    // With the mutex held.
    bool playingLocked() const { return playing_; }
    bool keepsDeviceLocked() const { return keepsDevice_; }
    bool wantsDecodingLocked() const { return playing_ && stream_->wantsMore(); }
    void silenceLocked() { playing_ = false; }
    // Once the clip does not play: a prepared clip's stream goes back to its
    // beginning, another's goes.
    void settleLocked(Unused& unused)
    {
        if (playing_ || !stream_)
            return;
        if (kept_)
            Mixer::shared().decoder().rewind(*stream_);
        else
            unused.push_back(std::move(stream_));
    }

private:
    void startStreamLocked()
    {
        if (!stream_)
            stream_ = Mixer::shared().decoder().start(std::make_unique<Mp3Source>(file_->handle()));
    }

    // Checked a regular file when the clip was opened; read by descriptor only.
    const std::unique_ptr<QFile> file_;
    // Kept while the clip plays or is prepared.
    std::shared_ptr<SampleStream> stream_;
    int volume_ = 100;
    bool playing_ = false;
    bool kept_ = false;        // prepared: the stream stays while not playing
    bool keepsDevice_ = false; // the device stays open for a play to come
};

SDL_AudioSpec outputFormat(SDL_AudioCallback callback, void* userdata)
{
    SDL_AudioSpec format{};
    format.freq = kRate;
    format.format = AUDIO_S16SYS;
    format.channels = kChannels;
    format.samples = kFramesPerBuffer;
    format.callback = callback;
    format.userdata = userdata;
    return format;
}

Mixer::Mixer() : device_(outputFormat(&Mixer::callback, this), [this] { silenceAll(); })
{
}

void Mixer::closeWhenIdle()
{
    Unused unused;
    {
        std::lock_guard lock(mutex_);
        bool deviceKept = !playing_.empty();
        for (DecodedClip* clip : known_) {
            clip->settleLocked(unused);
            deviceKept = deviceKept || clip->keepsDeviceLocked();
        }
        if (deviceKept)
            return;
    }
    device_.close();
}

void Mixer::silenceAll()
{
    std::lock_guard lock(mutex_);
    for (DecodedClip* clip : playing_)
        clip->silenceLocked();
    playing_.clear();
}

void Mixer::closeLaterOnceSilent()
{
    if (!playing_.empty() || closeAsked_)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    closeAsked_ = true;
    QMetaObject::invokeMethod(
        application,
        [this] {
            {
                std::lock_guard lock(mutex_);
                closeAsked_ = false;
            }
            closeWhenIdle();
        },
        Qt::QueuedConnection);
}

void Mixer::addPlaying(DecodedClip* clip)
{
    if (std::find(playing_.begin(), playing_.end(), clip) == playing_.end())
        playing_.push_back(clip);
}

void Mixer::removePlaying(DecodedClip* clip)
{
    playing_.erase(std::remove(playing_.begin(), playing_.end(), clip), playing_.end());
}

void Mixer::removeKnown(DecodedClip* clip)
{
    known_.erase(std::remove(known_.begin(), known_.end(), clip), known_.end());
}

// SDL's thread is C: nothing may escape into it; a failed lock plays silence.
void SDLCALL Mixer::callback(void* userdata, Uint8* stream, int length)
{
    try {
        static_cast<Mixer*>(userdata)->mix(reinterpret_cast<qint16*>(stream),
                                            size_t(length) / sizeof(qint16));
    } catch (...) {
        std::memset(stream, 0, size_t(length));
    }
}

// Works in place without allocating.
void Mixer::mix(qint16* out, size_t count)
{
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < count; ++i) {
        int sum = 0;
        for (DecodedClip* clip : playing_)
            sum += clip->nextSample();
        out[i] = qint16(std::clamp(sum, -32768, 32767));
    }
    const size_t before = playing_.size();
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [](DecodedClip* clip) { return !clip->playingLocked(); }),
                   playing_.end());
    if (std::any_of(playing_.begin(), playing_.end(),
                    [](const DecodedClip* clip) { return clip->wantsDecodingLocked(); }))
        decoder_.wake();
    if (before > 0)
        closeLaterOnceSilent();
}

SoundClip::Opener& opener()
{
    static SoundClip::Opener instance;
    return instance;
}

} // namespace

std::unique_ptr<SoundClip> SoundClip::open(std::unique_ptr<QFile> file)
{
    if (!file || !file->isOpen())
        return nullptr;
    if (opener())
        return opener()(*file);
    if (!isMp3(file->handle()))
        return nullptr;
    return std::make_unique<DecodedClip>(std::move(file));
}

void SoundClip::setOpenerForTesting(Opener newOpener)
{
    opener() = std::move(newOpener);
}

} // namespace platform
