#pragma once

#include "engine/scene/Component.h"

namespace fk {

enum class BattleActorRefType { ProjectileCanon, SummonSpawn };

/// Marks a point of a unit that its actions look up: where projectiles leave, or where summoned units appear.
class BattleActorRef : public Component {
public:
    BattleActorRefType type = BattleActorRefType::ProjectileCanon;
};

} // namespace fk
