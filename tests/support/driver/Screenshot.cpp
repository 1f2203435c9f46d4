#include "support/driver/Screenshot.h"

#include "host/Renderer.h"
#include "host/Window.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

namespace fk {
namespace {

constexpr int bytesPerPixel = 3;

struct Surface {
    explicit Surface(Vec2i size) : size(size), window(Window::Offscreen(size)) {}

    Vec2i size;
    Window window;
    Renderer renderer;
};

Renderer& RendererFor(Vec2i size) {
    // Nobody reads the quit event here, so a signal must still end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Never closed: the graphics driver is unloaded with the last window, and all it held would be reported as leaked.
    [[maybe_unused]] static const Window* volatile anchor = new Window(Window::Offscreen({1, 1}));
    static std::optional<Surface> surface;
    if (!surface || surface->size != size)
        surface.emplace(size);
    return surface->renderer;
}

} // namespace

Screenshot::Screenshot(Engine& engine, Vec2i size) : size(size) {
    Renderer& renderer = RendererFor(size);
    renderer.Render(engine, size);
    bytes = renderer.ReadPixels(size);
}

std::uint32_t Screenshot::Pixel(Vec2i at) const {
    const int first = (at.y * size.x + at.x) * bytesPerPixel;
    return bytes.at(first) << 16 | bytes.at(first + 1) << 8 | bytes.at(first + 2);
}

void Screenshot::SavePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), size.x, size.y, bytesPerPixel, bytes.data(), size.x * bytesPerPixel))
        throw std::runtime_error("Cannot write " + path);
}

} // namespace fk
