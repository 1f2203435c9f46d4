#pragma once

#include "engine/core/Math.h"

namespace fk {

/// The largest part of a surface that has the game's proportions, centred in it. Counted in the surface's pixels from
/// its lower left corner.
struct Letterbox {
    explicit Letterbox(Vec2i surface);

    /// From a point of the surface, counted from its top left corner as windows do, to logical pixels.
    Vec2 ToLogical(Vec2 point) const;

    Vec2i surface;
    Vec2i size;
    Vec2i origin;
};

} // namespace fk
