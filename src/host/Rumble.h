#pragma once

#include "engine/platform/Devices.h"
#include "host/Sdl.h"

#include <SDL.h>

namespace fk {

/// Plays haptic presets on the first device that can rumble, if there is one.
class Rumble {
public:
    Rumble();

    void Play(HapticPreset preset);

private:
    SdlSubsystem haptics{SDL_INIT_HAPTIC};
    SdlOwned<SDL_Haptic, SDL_HapticClose> device;
};

} // namespace fk
