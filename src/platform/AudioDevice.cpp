#include "AudioDevice.h"

#include "SdlAudio.h"

namespace platform {

AudioDevice::AudioDevice(const SDL_AudioSpec& format, std::function<void()> openFailed)
    : format_(format), openFailed_(std::move(openFailed))
{
}

AudioDevice::~AudioDevice()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    asked_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void AudioDevice::loadLibrary()
{
    std::unique_lock lock(mutex_);
    library_ = true;
    wake(lock);
}

void AudioDevice::open()
{
    ask(true);
}

void AudioDevice::close()
{
    ask(false);
}

// A request for what is already wanted wakes nobody, but for an open that
// failed.
void AudioDevice::ask(bool open)
{
    std::unique_lock lock(mutex_);
    if (open == open_ && !(open && failed_))
        return;
    open_ = open;
    failed_ = false;
    wake(lock);
}

// Called under the lock, which it gives up: the device's thread, started at
// the first request, takes the request up.
void AudioDevice::wake(std::unique_lock<std::mutex>& lock)
{
    pending_ = true;
    if (!thread_.joinable())
        thread_ = std::thread(&AudioDevice::run, this);
    lock.unlock();
    asked_.notify_one();
}

void AudioDevice::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return pending_ || quit_; });
        if (quit_)
            return;
        pending_ = false;
        const bool open = open_;
        const bool load = library_ || open;
        lock.unlock();
        bool reached = false;
        // Nothing may escape this thread: a failure leaves the device closed.
        try {
            reached = (!load || loadSdl()) && reach(open);
        } catch (...) {
            reached = false;
        }
        lock.lock();
        if (open && !reached && !pending_) {
            failed_ = true;
            openFailed_();
        }
    }
}

// Asked again at every request while it fails.
bool AudioDevice::loadSdl()
{
    if (sdl_)
        return true;
    const SdlAudio* sdl = SdlAudio::load();
    if (!sdl)
        return false;
    // Qt owns the process's signals; SDL must not take SIGINT and SIGTERM.
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL's first start of anything connects to the session bus once, for
    // good (where none is given, keepToGivenSessionBus has it find none at
    // once). That is done here, ahead, not when the device opens in the
    // countdown's last second; no subsystem starts.
    sdl->initSubSystem(0);
    sdl_ = sdl;
    return true;
}

bool AudioDevice::reach(bool open)
{
    if (open && device_ == 0)
        device_ = openDevice();
    else if (!open && device_ != 0)
        closeDevice();
    return open == (device_ != 0);
}

// SDL's audio starts for the device and stops again when no device opens.
SDL_AudioDeviceID AudioDevice::openDevice()
{
    if (sdl_->initSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    // No allowed changes: SDL converts to the hardware's format itself.
    const SDL_AudioDeviceID device = sdl_->openAudioDevice(nullptr, 0, &format_, nullptr, 0);
    if (device == 0) {
        sdl_->quitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    sdl_->pauseAudioDevice(device, 0);
    return device;
}

// Closing waits for SDL's audio thread to leave the callback; stopping SDL's
// audio ends its other threads.
void AudioDevice::closeDevice()
{
    sdl_->closeAudioDevice(device_);
    device_ = 0;
    sdl_->quitSubSystem(SDL_INIT_AUDIO);
}

} // namespace platform
