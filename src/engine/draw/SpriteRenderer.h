#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"

#include <optional>

namespace fk {

/// What a sprite's look can be given beyond its tint.
struct Material {
    /// "_FlashColor" covers the picture by "_FlashValue", from 0 to 1.
    Color flashColor = Color::white;
    float flashValue = 0;
    /// "_PoweredUp": from 0 to 1, a throbbing golden aura.
    float poweredUp = 0;
    /// "_Color_Top" and "_Color_Bot": a gradient that multiplies the picture.
    Color colorTop = Color::white;
    Color colorBot = Color::white;
};

/// Draws a sprite in the world, at its natural size or at one that was set. A sliced sprite keeps its borders.
class SpriteRenderer final : public Drawable {
public:
    // In this order the renderer takes three cache lines, which drawing reads all of.
    bool additive = false;
    /// Thins or thickens a sliced sprite's borders.
    float borderScale = 1;
    /// Nothing is drawn while it is null.
    const Sprite* sprite = nullptr;
    Material material;
    /// Replaces the sprite's own pivot.
    std::optional<Vec2> pivot;

    explicit SpriteRenderer(const Sprite* sprite = nullptr, Sorting place = {}) : sprite(sprite) { sorting = place; }

    /// In world units, before the transform's scale.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }
    Rect LocalRect() const;
    /// The upright box around the sprite, in the world's x-y plane.
    Rect Bounds() const;

    void Paint(DrawList& list, const Projection& view) override;

private:
    std::optional<Vec2> size;
};

} // namespace fk
