#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <string_view>

namespace fk {

/// Art is drawn at this many logical pixels to a world unit.
inline constexpr float pixelsPerUnit = 87;

/// One picture of the atlas. Lengths are in logical pixels, and y points up.
struct Sprite {
    /// What lies between the slices, or all over a sprite that has none. It lets drawing skip work.
    enum class Middle { Mixed, Clear, Opaque };

    static constexpr int levelCount = 4;

    std::string name;
    Vec2 size{0};
    /// A fraction of the size, from the lower left.
    Vec2 pivot{0.5f};
    // The borders that keep their thickness when the sprite is stretched.
    Vec2 sliceLeftBottom{0};
    Vec2 sliceRightTop{0};
    Middle middle = Middle::Mixed;
    /// The size of the first level in texels. Each further one is half as fine.
    Vec2 texels{0};
    /// Texture coordinates of each level: `min` at the picture's lower left, `max` at its upper right.
    std::array<Rect, levelCount> uv;

    bool IsSliced() const { return sliceLeftBottom + sliceRightTop != Vec2(0); }
    /// The picture around its pivot.
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
};

/// The sprite baked from `assets/art/<name>.svg`. Logs an error and returns null when there is none.
const Sprite* FindSprite(std::string_view name);

} // namespace fk
