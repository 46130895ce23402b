#pragma once

#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

struct SdlAudio;

// The sound output, brought to the state asked for by a thread of its own:
// loading SDL, starting its audio and opening a device can each take long
// (a sound server may be slow to answer), and the user-interface thread must
// never wait for them. That thread makes every SDL call; the requests only
// say what is wanted and return at once. Each request is acted on after the
// ones before it, so that the last one decides.
//
// SDL's audio runs only while the device is open: started, it may keep
// threads of its own awake all the time (with ALSA, one that looks for new
// devices ten times a second), device or not.
class AudioDevice {
public:
    // The device plays in format, whose callback runs on SDL's audio thread.
    // openFailed runs on the device's thread, with the requests' lock held,
    // when an open fails and nothing was asked meanwhile: it asks nothing.
    AudioDevice(const SDL_AudioSpec& format, std::function<void()> openFailed);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // SDL loaded, so that an open costs only starting its audio and the device.
    void loadLibrary();
    // SDL's audio started and the device opened, playing the callback; asked
    // again after a failed open, since a sound server may start after the
    // program.
    void open();
    // The device closed and SDL's audio stopped, once nothing is wanted of it.
    void close();

private:
    void ask(bool open);
    void wake(std::unique_lock<std::mutex>& lock);
    void run();
    bool loadSdl();
    bool reach(bool open);
    SDL_AudioDeviceID openDevice();
    void closeDevice();

    const SDL_AudioSpec format_;
    const std::function<void()> openFailed_;

    // Shared by the two threads, under the mutex.
    std::mutex mutex_;
    std::condition_variable asked_;
    bool library_ = false; // SDL is wanted loaded
    bool open_ = false;    // the device is wanted open
    bool failed_ = false;  // the last open failed, and nothing was asked since
    bool pending_ = false; // asked, and not acted on yet
    bool quit_ = false;
    std::thread thread_;

    // The device's thread only.
    const SdlAudio* sdl_ = nullptr; // set once SDL is loaded
    SDL_AudioDeviceID device_ = 0;  // SDL's audio runs while it is set
};

} // namespace platform
