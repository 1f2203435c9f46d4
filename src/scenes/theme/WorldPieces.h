#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"

#include <string>
#include <string_view>

namespace fk {

// What the objects of the world are put together from. Lengths are in world units, except where it says pixels.

class FX;

/// An empty child.
GameObject& Node(GameObject& parent, std::string name, Vec2 at = Vec2(0));
/// The same, that many pixels from its parent.
GameObject& Spot(GameObject& parent, std::string name, Vec2 pixels = Vec2(0));

struct SpriteLook {
    Vec2 at{0};
    /// Zero keeps the sprite's own size.
    Vec2 size{0};
    Color color = Color::white;
    Sorting sorting;
};

SpriteRenderer& Art(GameObject& parent, std::string_view sprite, const SpriteLook& look = {});
WorldText& Caption(GameObject& parent, std::string text, Vec2 at, const TextStyle& style, Sorting sorting = {});
/// Gives the object an effect, which is built when it is first shown.
FX& HoldEffect(GameObject& holder, Template<GameObject> particles);

} // namespace fk
