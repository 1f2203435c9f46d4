/*
 * Runs the timed statuses of one unit. AddStatus puts seconds into the status's slot and makes
 * sure a Tick routine is draining it; each tick applies the effect to the unit, and when the slot
 * runs out RemoveStatus undoes what was applied. Init must come before all of this, since every
 * effect goes through the bound unit.
 */
#include "game/combat/units/StatusManager.h"

#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/movement/BattleActorMovement.h"
#include "game/core/R.h"
#include "game/data/GameSettings.h"
#include "game/progress/StatsManager.h"

namespace fk {

void StatusManager::Init(BattleActor& parent) {
    parentEnemy = parent;
}

void StatusManager::AddStatus(EnemyStatus status, float value) {
    // A value of 12 gives 12 seconds at round(2.4) = 2 damage a tick, and small values still deal
    // 1. The newest poison sets the strength for all the time left, even if it is weaker.
    if (status == EnemyStatus::Poison)
        damagePerPoisonTic = std::max(1, RoundToInt(value / 5));
    if (status == EnemyStatus::Burn)
        ++burnStacks;
    std::optional<float>& amount = currentStatuses[Slot(status)];
    amount = amount.value_or(0) + value;

    // Comes before the routine starts, because the first tick already stuns the unit.
    if (status == EnemyStatus::Stun && parentEnemy->InAction())
        parentEnemy->InterruptCasts();
    // A running routine reads the same slot, so the added seconds are enough to extend it. A
    // second routine would drain the time twice as fast.
    if (RoutineHandle& ticks = statusCoroutines[Slot(status)]; !ticks.IsRunning())
        ticks = StartRoutine(Tick(status));
    // An empty amount is over by now, and nothing would ever hide its effect.
    if (HasStatus(status))
        parentEnemy->AddStatusFeedback(status);
}

void StatusManager::RemoveStatus(EnemyStatus status) {
    currentStatuses[Slot(status)].reset();
    statusCoroutines[Slot(status)].Stop();
    parentEnemy->RemoveStatusFeedback(status);
    if (status == EnemyStatus::Stun)
        parentEnemy->Unstun();
    if (status == EnemyStatus::Booster)
        parentEnemy->movement->StopSpeedModifications();
}

Routine StatusManager::Tick(EnemyStatus status) {
    const float period = GetTicTime(status);
    std::optional<float>& amount = currentStatuses[Slot(status)];
    // An empty slot compares as less than 0, so a status removed meanwhile also ends the loop,
    // while an infinite duration never runs down. A burn of 2.5 seconds ticks at 0, 1 and 2
    // seconds and is removed at 3.
    while (amount > 0.0f) {
        *amount -= period;
        // Follows the subtraction because the damage may end in the status being removed, and the
        // slot must not be dereferenced after that.
        Apply(status);
        co_await Seconds(period);
    }
    RemoveStatus(status);
}

void StatusManager::Apply(EnemyStatus status) {
    switch (status) {
    case EnemyStatus::Burn: parentEnemy->TakeDamage(GetBurnDamage(), {.burn = true}); break;
    case EnemyStatus::Poison: parentEnemy->TakeDamage(GetPoisonDamage(), {.poison = true}); break;
    case EnemyStatus::Stun: parentEnemy->Stun(); break;
    case EnemyStatus::Booster: parentEnemy->Boost(); break;
    // Slow does nothing per tick; its routine only runs down the time.
    case EnemyStatus::Slow: break;
    }
}

float StatusManager::GetTicTime(EnemyStatus status) {
    return status == EnemyStatus::Burn || status == EnemyStatus::Poison ? 1 : 0.1f;
}

// The bonus is that of the side opposing the victim. With a base of 4, a bonus of 0.5 and 3
// stacks, a tick deals 4 * 1.5 * 3 = 18.
int StatusManager::GetBurnDamage() const {
    const Faction burner = BattleManager::GetOpponentFaction(parentEnemy->faction);
    const float bonus = R::get->statsManager->GetTotalBonus(StatType::BurnDamageMultiplier, {.faction = burner});
    return SaturateToInt(R::get->GS->alterationsSettings.burnBaseDamage * (1 + bonus) * static_cast<float>(burnStacks));
}

int StatusManager::GetPoisonDamage() const {
    return R::get->statsManager->GetIntValue(static_cast<float>(damagePerPoisonTic), StatType::PoisonDamageMultiplier,
                                             {.faction = BattleManager::GetOpponentFaction(parentEnemy->faction)});
}

} // namespace fk
