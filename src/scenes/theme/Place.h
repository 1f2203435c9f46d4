#pragma once

#include "engine/core/Math.h"

namespace fk {

class RectTransform;

/// Where an element lies in its parent. The functions below make one from the position of the element's **middle**
/// and its size. Distances from an edge count inward; along an edge, or from the centre, x goes right and y goes up.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 position{0};
    Vec2 size{0};
    Vec2 pivot{0.5f};

    /// The same rectangle, growing and scaling from another point: (0, 0.5) is the middle of its left side.
    Place Pivoted(Vec2 point) const { return {anchorMin, anchorMax, position + (point - pivot) * size, size, point}; }
    void ApplyTo(RectTransform& rect) const;
};

inline Place Anchored(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, position, size};
}

// clang-format off
inline Place Centre(float x, float y, float w, float h)      { return Anchored({0.5f, 0.5f}, {x, y}, {w, h}); }
inline Place Top(float x, float y, float w, float h)         { return Anchored({0.5f, 1}, {x, -y}, {w, h}); }
inline Place Bottom(float x, float y, float w, float h)      { return Anchored({0.5f, 0}, {x, y}, {w, h}); }
inline Place Left(float x, float y, float w, float h)        { return Anchored({0, 0.5f}, {x, y}, {w, h}); }
inline Place Right(float x, float y, float w, float h)       { return Anchored({1, 0.5f}, {-x, y}, {w, h}); }
inline Place TopLeft(float x, float y, float w, float h)     { return Anchored({0, 1}, {x, -y}, {w, h}); }
inline Place TopRight(float x, float y, float w, float h)    { return Anchored({1, 1}, {-x, -y}, {w, h}); }
inline Place BottomLeft(float x, float y, float w, float h)  { return Anchored({0, 0}, {x, y}, {w, h}); }
inline Place BottomRight(float x, float y, float w, float h) { return Anchored({1, 0}, {-x, y}, {w, h}); }
// clang-format on

/// In the middle, or wherever a row or a column puts it.
inline Place Sized(float w, float h) {
    return Centre(0, 0, w, h);
}

/// The whole parent, less an inset on each side.
inline Place Stretch(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}

inline Place Stretch(float inset = 0) {
    return Stretch(inset, inset, inset, inset);
}

/// As wide as the parent less an inset on both sides, with its middle `y` below the top.
inline Place TopBand(float y, float h, float inset = 0) {
    return {{0, 1}, {1, 1}, {0, -y}, {-2 * inset, h}};
}

inline Place BottomBand(float y, float h, float inset = 0) {
    return {{0, 0}, {1, 0}, {0, y}, {-2 * inset, h}};
}

} // namespace fk
