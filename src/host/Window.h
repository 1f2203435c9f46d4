#pragma once

#include "engine/core/Math.h"
#include "host/Sdl.h"

#include <SDL.h>

#include <optional>

namespace fk {

/// A window with a current OpenGL ES 2 context. Opening one throws when there is no display.
class Window {
public:
    /// The player's window: resizable, and nearly as high as the desktop.
    static Window OnDesktop() { return Window(std::nullopt); }
    /// A surface of that many pixels that needs no display.
    static Window Offscreen(Vec2i size) { return Window(size); }

    /// In the units that pointer events use.
    Vec2i Size() const;
    Vec2i SizeInPixels() const;
    bool IsMinimised() const;
    /// Shows what has been drawn.
    void Present();

private:
    explicit Window(std::optional<Vec2i> offscreenSize);

    std::optional<SdlSubsystem> video;
    SdlOwned<SDL_Window, SDL_DestroyWindow> window;
    SdlOwned<void, SDL_GL_DeleteContext> context;
};

} // namespace fk
