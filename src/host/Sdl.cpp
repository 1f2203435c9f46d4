/*
 * Pairs a successful start of an SDL subsystem with one quit, and turns SDL's last error into an
 * exception.
 */
#include "host/Sdl.h"

#include <SDL.h>

#include <stdexcept>

namespace fk {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (running)
        SDL_QuitSubSystem(flag);
}

void ThrowSdlFailure(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

} // namespace fk
