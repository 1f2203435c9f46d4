#pragma once

#include "engine/scene/Component.h"
#include "game/data/Faction.h"

namespace fk {

class BattleActor;

/// Who throws a projectile at whom, and how it flies.
struct Flight {
    Ref<BattleActor> thrower{};
    Ref<BattleActor> target{};
    Faction targetFaction = Faction::Enemy;
    float speed = 4;
    bool isAOE = false;
    float AOERange = 0;
    Vec3 defaultUp = worldUp;
};

/// Something thrown across the field.
class BattleProjectile : public Component {
public:
    void Destroy();
};

} // namespace fk
