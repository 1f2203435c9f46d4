/*
 * Opens an SDL window with an OpenGL ES 2 context, on the desktop or offscreen. The constructor
 * works in a fixed order: driver hints, video subsystem, context attributes, window, context. A
 * failure to get the subsystem, the window or the context throws, and the members already made are
 * then released in reverse order.
 */
#include "host/Window.h"

#include <string_view>

namespace fk {
namespace {

constexpr float shareOfDesktop = 0.9f;
constexpr Vec2i smallestSize{120, 260};

// The height follows the rounded width, or a row of letterbox could be left over.
Vec2i SizeForHeight(float height) {
    const float width = std::round(height * screenSize.x / screenSize.y);
    return glm::round(screenSize * (width / screenSize.x));
}

Vec2i OpeningSize() {
    // The height to fall back on if the call below fails: 0.9 of 1080 asks for a window 972 high.
    SDL_Rect desktop{.h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return SizeForHeight(shareOfDesktop * static_cast<float>(desktop.h));
}

void ChooseVideoDriver(bool offscreen) {
    if (offscreen) {
        // Override priority makes the hint win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return;
    }
    // Left to itself, SDL falls back on a driver that shows nothing. The player's own choice still goes first.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as no choice. SDL tries the listed drivers from left
    // to right, so Wayland is used only when X11 cannot start.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && (!chosen || !*chosen)) {
        const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
}

void AskForPlainColourBuffer() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

} // namespace

Window::Window(std::optional<Vec2i> offscreenSize) {
    ChooseVideoDriver(offscreenSize.has_value());
    // The first finger acts as the mouse, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The hints come first because SDL picks its driver in this call. `emplace` returns the
    // subsystem, whose conversion to bool tells whether it started.
    if (!video.emplace(SDL_INIT_VIDEO))
        ThrowSdlFailure("There is no display to open a window on");

    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would have no effect.
    AskForPlainColourBuffer();
    const Vec2i size = offscreenSize ? *offscreenSize : OpeningSize();
    window.reset(SDL_CreateWindow("Fretkeep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        ThrowSdlFailure("Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);

    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        ThrowSdlFailure("Cannot start OpenGL ES 2");
    // Asks for Present to wait for the display's refresh. The result is ignored, so a driver that
    // refuses still gets a window.
    SDL_GL_SetSwapInterval(1);
}

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Vec2i Window::SizeInPixels() const {
    Vec2i size;
    // On a high-density display this can be larger than Size, so drawing goes by this one and
    // pointer positions by the other.
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace fk
