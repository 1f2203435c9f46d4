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
    /// Throws when the driver refuses the shaders.
    Renderer();

    /// Draws the engine's present state, letterboxed into a surface of that many pixels. The first call loads the
    /// atlas, and throws when that cannot be read or the driver cannot take it.
    void Render(Engine& engine, Vec2i surface);
    /// Draws a list that the engine made for a surface of that size.
    void Render(const DrawList& list, Vec2i surface);
    /// Draws as `Render` does, but loads only the rows of the atlas that this frame shows. Loading them all takes as
    /// long as the rest of the start together, and is better done behind the loading screen.
    void RenderFirstFrame(Engine& engine, Vec2i surface);
    /// What was last drawn: three bytes a pixel, top row first.
    std::vector<std::uint8_t> ReadPixels(Vec2i surface) const;

private:
    void LoadAtlas(int rows);
    void Draw(const DrawList& list, Vec2i surface) const;
    void Submit(const DrawList& list) const;

    unsigned blendedProgram = 0;
    unsigned opaqueProgram = 0;
    int atlasRows = 0;
};

} // namespace fk
