#pragma once

#include "host/Letterbox.h"

#include <SDL.h>

namespace fk {

/// Feeds the window's events to the engine's input. The left mouse button and the first finger share the one pointer.
class InputTranslator {
public:
    void Handle(const SDL_Event& event, const Letterbox& letterbox);

private:
    void SetHeld(bool down);
    static void PressKey(const SDL_KeyboardEvent& event);

    Vec2 position{0};
    bool held = false;
};

} // namespace fk
