#pragma once

#include "game/combat/units/actions/BattleActionAttack.h"

namespace fk {

/// Hurts whatever it touches, on every frame and without a cooldown. With `autoDestroys` it blows up instead, on a
/// touch or a hit.
class BattleActionHitOnTouch final : public BattleActionAttack {
public:
    void ActionUpdate() override;
    void OnActorTakeDamage() override;

    void Explode();

private:
    void ApplyExplosion();
    void Strike(BattleActor& victim, bool area) const;

    bool exploding = false;
};

} // namespace fk
