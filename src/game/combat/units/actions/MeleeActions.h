#pragma once

#include "game/combat/units/actions/BattleActionAttack.h"

namespace fk {

/// Leaps onto the target and stays beside it.
class BattleActionJumpAttack final : public BattleActionAttack {
    void OnCastOver() override;
};

/// The ground pound: a hop on the spot that hits every opponent on foot around the unit.
class BattleActionMeleeAOEAttack final : public BattleActionAttack {
    void OnCastOver() override;
    void ApplyAttack() override;

    Routine ApplyAttackWithDelay(float delay);
};

} // namespace fk
