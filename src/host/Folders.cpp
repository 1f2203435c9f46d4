#include "host/Folders.h"

#include "engine/core/Console.h"
#include "engine/storage/Files.h"
#include "host/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace fk {

std::string FindAssetsFolder() {
    const SdlOwned<char, SDL_free> base(SDL_GetBasePath());
    if (!base)
        ThrowSdlFailure("Cannot tell which folder the game is in");
    std::string folder = fmt::format("{}assets", base.get());
    if (!files::Exists(folder))
        throw std::runtime_error(fmt::format("The game's assets are missing: there is no {}", folder));
    return folder;
}

std::string FindDataFolder() {
    if (const SdlOwned<char, SDL_free> folder{SDL_GetPrefPath("", "fretkeep")})
        return folder.get();
    // Nothing can be read or written under this path, so the game plays on from memory.
    console::Error(fmt::format("There is no data folder, and progress will not be kept ({})", SDL_GetError()));
    return "/dev/null";
}

} // namespace fk
