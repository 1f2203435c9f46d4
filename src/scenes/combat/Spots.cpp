/*
 * Places children by pixel offsets and attaches effects. HoldEffect only stores the particle
 * template, so nothing is built until the effect is first shown.
 */
#include "scenes/combat/Spots.h"

#include "engine/draw/Sprite.h"
#include "game/core/FX.h"

namespace fk {

GameObject& Spot(GameObject& parent, std::string name, Vec2 pixels) {
    GameObject& spot = parent.CreateChild(std::move(name));
    spot.transform().SetLocalPosition({pixels / pixelsPerUnit, 0});
    return spot;
}

FX& HoldEffect(GameObject& holder, Template<GameObject> particles) {
    auto& effect = holder.AddComponent<FX>();
    effect.fxPrefab = std::move(particles);
    return effect;
}

} // namespace fk
