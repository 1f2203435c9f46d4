#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fk {

class Engine;

/// A frame as the real renderer draws it, with no display. The first one taken starts OpenGL and loads the atlas's
/// texels, so a run that takes none pays for neither.
class Screenshot {
public:
    static constexpr Vec2i usualSize{462, 1000};

    /// A size of other proportions is letterboxed, as in a window.
    explicit Screenshot(Engine& engine, Vec2i size = usualSize);

    /// As 0xRRGGBB, for a pixel counted from the top left corner.
    std::uint32_t Pixel(Vec2i at) const;
    void SavePng(const std::string& path) const;

private:
    Vec2i size;
    std::vector<std::uint8_t> bytes;
};

} // namespace fk
