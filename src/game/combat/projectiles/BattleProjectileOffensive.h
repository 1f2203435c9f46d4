#pragma once

#include "game/combat/projectiles/BattleProjectile.h"

namespace fk {

/// What a projectile does to those it hits.
struct Harm {
    int damage = 0;
    float knockback = 0;
    bool isBurn = false;
    bool isPoison = false;
    bool isStun = false;
};

/// A projectile that hurts.
class BattleProjectileOffensive : public BattleProjectile {
public:
    void Init(const Flight& flight, const Harm& harm);
};

} // namespace fk
