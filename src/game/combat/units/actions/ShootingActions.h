#pragma once

#include "game/combat/units/actions/BattleActionAttack.h"

#include <vector>

namespace fk {

/// What the two shooters share: each shot recoils, aims every canon of the unit at the target and fires it.
class BattleActionShooting : public BattleActionAttack {
public:
    void OnInit(BattleActor& owner, const BattleActionData& record) override;

protected:
    virtual void Fire(const Transform& canon) = 0;

    /// The projectile rolls its own crit, and carries none of the action's statuses.
    void Launch(Vec3 from, Vec3 direction, Ref<BattleActor> homingOn) const;

private:
    void OnCastOver() override;
    void ApplyAttack() override;

    std::vector<Ref<Transform>> canons;
};

/// Fires one homing projectile from each canon.
class BattleActionShootProjectile final : public BattleActionShooting {
    void Fire(const Transform& canon) override;
};

/// Fires a fan of five straight projectiles from each canon.
class BattleActionSpreadProjectiles final : public BattleActionShooting {
    void Fire(const Transform& canon) override;
};

} // namespace fk
