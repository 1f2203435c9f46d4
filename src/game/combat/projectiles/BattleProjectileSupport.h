#pragma once

#include "engine/scene/Template.h"
#include "game/combat/projectiles/BattleProjectile.h"

namespace fk {

/// A gift thrown to a minion: a clone, a boost or a stim. Only its target can catch a clone; whoever is in the way
/// catches the others. It vanishes when its target dies.
class BattleProjectileSupport final : public BattleProjectile {
public:
    bool destroyIfNoTarget() const override { return true; }

    /// `hpPercentage` is a share: 0.5 leaves both units half of their life.
    void InitAsCloner(const Flight& flight, int clonesAmount, float hpPercentage, Template<GameObject> fx);
    void InitAsBoost(const Flight& flight, float duration);
    void InitAsStim(const Flight& flight, float percent);

private:
    void DoEffectTo(BattleActor& hitActor, bool fromAOE) override;

    bool isClone = false;
    bool isBoost = false;
    bool isStim = false;
    Template<GameObject> cloningFX;
    float cloneDividedLife = 0;
    int nbClones = 0;
    float boostDuration = 0;
    /// In percent.
    float stimValue = 0;
};

} // namespace fk
