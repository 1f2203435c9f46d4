#pragma once

#include "engine/scene/Component.h"

namespace fk {

/// Keeps its object unturned in the world, whatever its parents do.
class SpriteLookForwardUtil : public Component {
    void LateUpdate() override { transform().SetRotation(noRotation); }
};

} // namespace fk
