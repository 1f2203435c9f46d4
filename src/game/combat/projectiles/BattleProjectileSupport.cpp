/*
 * Delivers help to a unit instead of harm. One of the three InitAs methods runs the common Init
 * and then sets a flag with its values, and DoEffectTo reads the flags on contact.
 */
#include "game/combat/projectiles/BattleProjectileSupport.h"

#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"

namespace fk {

void BattleProjectileSupport::InitAsCloner(const Flight& flight, int clonesAmount, float hpPercentage,
                                           Template<GameObject> fx) {
    Init(flight);
    cloningFX = std::move(fx);
    // Init copies this from the flight, so it can be overruled only afterwards. A clone must not
    // spread to the units around its target.
    isAOE = false;
    isClone = true;
    targetOnly = true;
    cloneDividedLife = hpPercentage;
    nbClones = clonesAmount;
}

void BattleProjectileSupport::InitAsBoost(const Flight& flight, float duration) {
    Init(flight);
    isBoost = true;
    boostDuration = duration;
}

void BattleProjectileSupport::InitAsStim(const Flight& flight, float percent) {
    Init(flight);
    isStim = true;
    stimValue = percent;
}

void BattleProjectileSupport::DoEffectTo(BattleActor& hitActor, bool /*fromAOE*/) {
    if (hitActor.dying || Ignores(hitActor))
        return;
    if (isClone)
        battle::Field().CloneUnit(transform().Position(), hitActor, nbClones, cloneDividedLife, cloningFX);
    if (isBoost)
        battle::Field().BoostUnitSpeed(hitActor, Faction::Player, boostDuration);
    // A stim of 25 percent adds 0.25 to the multiplier.
    if (isStim)
        hitActor.AddToStimDamageMultiplier(stimValue / 100);
}

} // namespace fk
