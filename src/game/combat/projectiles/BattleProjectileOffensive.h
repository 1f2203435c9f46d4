#pragma once

#include "game/combat/projectiles/BattleProjectile.h"

namespace fk {

/// What a projectile does to those it hits.
struct Harm {
    /// A negative one heals. With `isPoison` it is the strength of the poison, and the hit itself does nothing.
    int damage = 0;
    float knockback = 0;
    bool isBurn = false;
    bool isPoison = false;
    bool isStun = false;
};

/// A projectile that pushes, hurts and afflicts. It rolls for a critical hit on each unit.
class BattleProjectileOffensive : public BattleProjectile {
public:
    using BattleProjectile::Init;
    virtual void Init(const Flight& flight, const Harm& payload);

protected:
    void DoEffectTo(BattleActor& hitActor, bool fromAOE) override;

    Harm harm;

private:
    void ApplyHit(BattleActor& unit, bool fromAOE);
    void ApplyAlterations(BattleActor& unit) const;
};

} // namespace fk
