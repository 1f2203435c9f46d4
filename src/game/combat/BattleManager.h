#pragma once

#include "engine/scene/Component.h"

namespace fk {

/// The battlefield.
class BattleManager : public Component {
public:
    int waveIndex = 0;
};

} // namespace fk
