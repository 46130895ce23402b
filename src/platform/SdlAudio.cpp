/*
 * Resolves SDL's audio functions from the SDL2 library at run time, once per process; load() gives
 * every caller the same table, or null when the library or any of the six functions cannot be
 * found.
 */
#include "SdlAudio.h"

#include <QLibrary>

#include <optional>

namespace platform {

namespace {
template <class Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<SdlAudio> loadFunctions()
{
    // Stays loaded: SDL's audio thread may run until the process ends.
    QLibrary library(QStringLiteral("SDL2-2.0"), 0);
    SdlAudio sdl{};
    if (!library.load() || !resolve(library, "SDL_SetHint", sdl.setHint)
        || !resolve(library, "SDL_InitSubSystem", sdl.initSubSystem)
        || !resolve(library, "SDL_QuitSubSystem", sdl.quitSubSystem)
        || !resolve(library, "SDL_OpenAudioDevice", sdl.openAudioDevice)
        || !resolve(library, "SDL_PauseAudioDevice", sdl.pauseAudioDevice)
        || !resolve(library, "SDL_CloseAudioDevice", sdl.closeAudioDevice))
        return std::nullopt;
    return sdl;
}
} // namespace

const SdlAudio* SdlAudio::load()
{
    // Built on the first call only, so a failed load is not tried again; later calls return null
    // at once.
    static const std::optional<SdlAudio> loaded = loadFunctions();
    return loaded ? &*loaded : nullptr;
}

} // namespace platform
