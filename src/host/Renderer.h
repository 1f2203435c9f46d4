#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace fk {

class DrawList;
class Engine;

/// Draws the engine's frames with OpenGL ES 2. It needs the atlas's index loaded and a context current for all its
/// life; its buffers and its texture go with that context.
class Renderer {
public:
    /// Throws when the atlas cannot be read or the driver cannot take it.
    Renderer();

    /// Draws the engine's present state, letterboxed into a surface of that many pixels.
    void Render(Engine& engine, Vec2i surface);
    /// What was last drawn: three bytes a pixel, top row first.
    std::vector<std::uint8_t> ReadPixels(Vec2i surface) const;

private:
    void Submit(const DrawList& list) const;

    unsigned blendedProgram = 0;
    unsigned opaqueProgram = 0;
};

} // namespace fk
