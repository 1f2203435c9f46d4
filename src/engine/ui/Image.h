#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace fk {

/// A sprite stretched over a rectangle, or plain colour when it has none. A sprite with borders is nine-sliced.
/// Gradient effects, soft shadows and a shine on the same object take its shape.
class Image final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    /// Shows the sprite as large as fits without distorting it, centred.
    bool preserveAspect = false;
    /// Scales the borders of a sliced sprite. They also shrink, keeping their shape, in a rectangle too small for them.
    float borderScale = 1;
    /// The share of the width that shows, from the left. A sliced sprite keeps both its ends; any other is cut off.
    float fillAmount = 1;

    explicit Image(const Sprite* sprite = nullptr, Color tint = Color::white) : sprite(sprite) { color = tint; }

    void Paint(DrawList& list, const Projection& view, Color tint) override;
};

} // namespace fk
