/*
 * Turns a projectile's contact into harm. The base class decides who is struck and calls
 * DoEffectTo, which pushes the unit, applies damage or healing, adds the status alterations and
 * then lists the unit in toIgnore, so that a spread or a later step passes it by. Units already
 * dying are left alone.
 */
#include "game/combat/projectiles/BattleProjectileOffensive.h"

#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/R.h"
#include "game/data/GameSettings.h"
#include "game/progress/StatsManager.h"

namespace fk {

void BattleProjectileOffensive::Init(const Flight& flight, const Harm& payload) {
    BattleProjectile::Init(flight);
    harm = payload;
}

void BattleProjectileOffensive::DoEffectTo(BattleActor& hitActor, bool fromAOE) {
    if (hitActor.dying)
        return;
    if (harm.knockback > 0)
        hitActor.KnockBack(GetKnockbackDir(hitActor), harm.knockback);
    ApplyHit(hitActor, fromAOE);
    ApplyAlterations(hitActor);
    toIgnore.emplace_back(hitActor);
}

void BattleProjectileOffensive::ApplyHit(BattleActor& unit, bool fromAOE) {
    // The roll belongs to the throwing side, which is the opponent of the side aimed at.
    const CritRoll roll = R::get->statsManager->IsCrit(BattleManager::GetOpponentFaction(targetFaction), fromAOE);
    if (!harm.isPoison) {
        // A damage of -5 heals 5 with no multiplier; a damage of 10 with a multiplier of 1.5 hits
        // for 15.
        if (harm.damage < 0)
            unit.Heal(-harm.damage);
        else
            unit.Hit(RoundToInt(static_cast<float>(harm.damage) * roll.damageMultiplier), fromAOE, roll.isCrit);
    }
    unit.OnHitByProjectile(*this);
}

void BattleProjectileOffensive::ApplyAlterations(BattleActor& unit) const {
    const AlterationsSettings& settings = R::get->GS->alterationsSettings;
    // Poison passes its strength through the parameter that holds a duration for the other two.
    if (harm.isPoison)
        unit.AddStatusAlteration(EnemyStatus::Poison, static_cast<float>(harm.damage));
    if (harm.isBurn) {
        OrvaneLogger::Log("Burn " + unit.name(), LogCategory::Battle);
        unit.AddStatusAlteration(EnemyStatus::Burn, settings.burnBaseDuration);
    }
    if (harm.isStun)
        unit.AddStatusAlteration(EnemyStatus::Stun, settings.stunBaseDuration);
}

} // namespace fk
