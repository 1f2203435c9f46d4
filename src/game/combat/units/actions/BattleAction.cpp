/*
 * Holds the cooldown loop shared by a unit's actions: ActionUpdate runs the timer down and calls
 * OnTimerEnd once nothing blocks it. OnInit must run before that, as it supplies the unit and the
 * record with the cooldown.
 */
#include "game/combat/units/actions/BattleAction.h"

#include "engine/core/Time.h"
#include "game/combat/projectiles/BattleProjectile.h"
#include "game/combat/units/BattleActor.h"

namespace fk {

void BattleAction::OnInit(BattleActor& owner, const BattleActionData& record) {
    actor = owner;
    data = &record;
    blockWhenOnCooldownAction = owner.GetAction(record.cantUseWhenActionInCooldown);
}

void BattleAction::ActionUpdate() {
    // Haste shortens the wait: at 2, a cooldown of 3 seconds is over in 1.5.
    currentTimer -= Time::Delta() * actor->Haste();
    const bool blocked = blockWhenOnCooldownAction && blockWhenOnCooldownAction->onCooldown();
    if (!onCooldown() && !blocked && OnTimerEnd())
        ResetTimer();
}

void BattleAction::OnActorDeath() {
    if (data->canBeInterrupted)
        Interrupt();
}

void BattleAction::ResetTimer() {
    currentTimer = data->cooldown;
}

Ref<BattleActor> BattleAction::GetClosestEnemy() const {
    return actor->GetClosestEnemy();
}

void BattleActionStopAllProjectiles::OnHitByProjectile(BattleProjectile& projectile) {
    projectile.Destroy();
}

} // namespace fk
