#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

#include <string>

namespace fk {

class FX;

/// An empty child of something in the world, that many pixels from its parent.
GameObject& Spot(GameObject& parent, std::string name, Vec2 pixels = Vec2(0));
/// Gives the object an effect, which is built when it is first shown.
FX& HoldEffect(GameObject& holder, Template<GameObject> particles);

} // namespace fk
