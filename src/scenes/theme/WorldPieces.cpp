/*
 * Makes child objects in the world and puts sprites, captions or effects on them. `Spot`, `Art`
 * and `Caption` all create their object through `Node`, which sets a position relative to the
 * parent at depth 0, while `HoldEffect` adds to an object that exists already.
 */
#include "scenes/theme/WorldPieces.h"

#include "engine/draw/Sprite.h"
#include "game/core/FX.h"

namespace fk {

GameObject& Node(GameObject& parent, std::string name, Vec2 at) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.transform().SetLocalPosition(Vec3(at, 0));
    return object;
}

GameObject& Spot(GameObject& parent, std::string name, Vec2 pixels) {
    return Node(parent, std::move(name), pixels / pixelsPerUnit);
}

SpriteRenderer& Art(GameObject& parent, std::string_view sprite, const SpriteLook& look) {
    // The object is named after its sprite.
    auto& art =
        Node(parent, std::string(sprite), look.at).AddComponent<SpriteRenderer>(FindSprite(sprite), look.sorting);
    art.color = look.color;
    // A size with just one side at zero still counts as given and is applied as it is.
    if (look.size != Vec2(0))
        art.SetSize(look.size);
    return art;
}

WorldText& Caption(GameObject& parent, std::string text, Vec2 at, const TextStyle& style, Sorting sorting) {
    return Node(parent, "Caption", at).AddComponent<WorldText>(std::move(text), style, sorting);
}

FX& HoldEffect(GameObject& holder, Template<GameObject> particles) {
    auto& effect = holder.AddComponent<FX>();
    effect.fxPrefab = std::move(particles);
    return effect;
}

} // namespace fk
