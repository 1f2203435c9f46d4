#include "host/Folders.h"

#include "engine/core/Console.h"
#include "engine/storage/Files.h"
#include "host/Sdl.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fk {
namespace {

/// Nothing can be read or written under this path, so the game plays on from memory.
constexpr char noDataFolder[] = "/dev/null";

} // namespace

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
    console::Error(fmt::format("There is no data folder, and progress will not be kept ({})", SDL_GetError()));
    return noDataFolder;
}

bool LockDataFolder(const std::string& folder) {
    if (folder == noDataFolder)
        return false;
    const std::string path = (std::filesystem::path(folder) / "fretkeep.lock").string();
    // Left open on purpose: the lock lasts as long as the descriptor, and the system lets go of both at the end.
    const int lock = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0)
        return true;
    const int reason = errno;
    if (lock >= 0)
        close(lock);
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Fretkeep is already running with this data folder ({})", folder));
    // Such a folder is most likely read-only, where nothing can be saved to spoil.
    console::Warning(
        fmt::format("Another copy of the game could share the data folder, which cannot be locked: {} ({})", path,
                    std::strerror(reason)));
    return false;
}

} // namespace fk
