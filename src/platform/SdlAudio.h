#pragma once

#include <SDL.h>

namespace platform {

// SDL's audio functions, loaded with the library when a sound is first needed:
// SDL and the thirty libraries it brings along would otherwise load with the
// program, and every start would pay for them.
struct SdlAudio {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_OpenAudioDevice) openAudioDevice;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice;

    // The functions, or null when the library or one of them is missing.
    static const SdlAudio* load();
};

} // namespace platform
