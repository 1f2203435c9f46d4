/*
 * Adds a sprite to the draw list, with a throbbing aura beneath it while it is powered up. Size
 * and pivot fall back to the sprite's own when none was set, and LocalRect joins them into the one
 * rectangle that both Bounds and Paint project.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"

namespace fk {
namespace {

constexpr Color auraColor = Color::Hex(0xffd23f);
/// How far the aura reaches beyond the sprite, in world units.
constexpr float auraReach = 0.11f;

/// Between 0 and 1.
float AuraThrob() {
    // At 12 radians a second, one throb takes about 0.52 seconds.
    constexpr double radiansPerSecond = 12;
    return static_cast<float>(0.5 + 0.5 * std::sin(Time::Now() * radiansPerSecond));
}

} // namespace

Vec2 SpriteRenderer::Size() const {
    // A sprite 174 pixels wide comes out 2 units wide.
    return size.value_or(sprite ? sprite->size / pixelsPerUnit : Vec2(0));
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 anchor = pivot.value_or(sprite ? sprite->pivot : Vec2(0.5f));
    const Vec2 extent = Size();
    return {-anchor * extent, (1.0f - anchor) * extent};
}

Rect SpriteRenderer::Bounds() const {
    return Project({}, transform()).Bounds(LocalRect());
}

void SpriteRenderer::Paint(DrawList& list, const Projection& view) {
    if (!sprite)
        return;
    const Projection projection = Project(view, transform());
    const Rect rect = LocalRect();
    Brush brush{.color = color,
                .flash = material.flashColor.WithAlpha(material.flashValue),
                .additive = additive,
                .borderScale = size ? borderScale / pixelsPerUnit : 0};
    if (material.colorTop != Color::white || material.colorBot != Color::white)
        brush.gradient = CornerColors::Vertical(material.colorBot, material.colorTop);

    // The aura is added before the picture, so that it shows only around it. Its reach swings
    // between 0.066 and 0.11 units.
    if (material.poweredUp > 0) {
        const float throb = AuraThrob();
        const float reach = auraReach * Lerp(0.6f, 1.0f, throb);
        list.AddSprite(*sprite, projection, {rect.min - reach, rect.max + reach},
                       {.color = color.WithAlpha(color.a * material.poweredUp), .flash = auraColor, .borderScale = 0});
        // A flash in progress keeps its own colour; the golden tint only fills in when there is
        // none.
        if (material.flashValue <= 0)
            brush.flash = auraColor.WithAlpha(material.poweredUp * Lerp(0.1f, 0.3f, throb));
    }
    list.AddSprite(*sprite, projection, rect, brush);
}

} // namespace fk
