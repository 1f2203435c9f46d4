#pragma once

#include "engine/scene/Component.h"

namespace fk {

struct BattleActorData;

/// A unit.
class BattleActor : public Component {
public:
    const BattleActorData* data = nullptr;
};

} // namespace fk
