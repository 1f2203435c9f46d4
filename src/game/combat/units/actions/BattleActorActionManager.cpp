/*
 * Turns the action records of a unit's definition into components and keeps them in one list, over
 * which frame updates and events are then passed on. `Init` has to come first, because creation
 * reads the records through `parent`. While building the list it also notes whether a plain shot
 * is among them, which `GetIfAllActionsAreAoe` later reports.
 */
#include "game/combat/units/actions/BattleActorActionManager.h"

#include "game/combat/units/BattleActor.h"
#include "game/combat/units/actions/BattleActionHitOnTouch.h"
#include "game/combat/units/actions/BattleActionSummon.h"
#include "game/combat/units/actions/MeleeActions.h"
#include "game/combat/units/actions/ShootingActions.h"

namespace fk {
namespace {

BattleAction* AddAction(GameObject& unit, BattleActionType type) {
    using enum BattleActionType;
    switch (type) {
    case MeleeAttack: return &unit.AddComponent<BattleActionAttack>();
    case ProjectileAttack: return &unit.AddComponent<BattleActionShootProjectile>();
    case SpreadProjectilesAttack: return &unit.AddComponent<BattleActionSpreadProjectiles>();
    case Summon: return &unit.AddComponent<BattleActionSummon>();
    case HitOnTouch: return &unit.AddComponent<BattleActionHitOnTouch>();
    case StopAllProjectiles: return &unit.AddComponent<BattleActionStopAllProjectiles>();
    case JumpOnTarget: return &unit.AddComponent<BattleActionJumpAttack>();
    case MeleeAOE: return &unit.AddComponent<BattleActionMeleeAOEAttack>();
    }
    // Reached for a type without a case above; `CreateActions` then skips the record.
    return nullptr;
}

} // namespace

void BattleActorActionManager::Init(BattleActor& owner) {
    parent = owner;
    CreateActions();
}

// Indices for `GetAction` count the actions created, not the records: if the second of three
// records yields no action, the third gets index 1.
void BattleActorActionManager::CreateActions() {
    actions.clear();
    created = true;
    shoots = false;
    for (const BattleActionData& record : parent->data->actionDatas) {
        if (BattleAction* action = AddAction(gameObject(), record.type)) {
            action->OnInit(*parent, record);
            actions.emplace_back(action);
            // A spread of projectiles does not count here, so a unit with nothing else still
            // reports that all its actions are area attacks.
            shoots |= record.type == BattleActionType::ProjectileAttack;
        }
    }
}

Ref<BattleAction> BattleActorActionManager::GetAction(int index) const {
    // `std::ssize` is signed, so the comparison with an `int` holds for an empty list too, where
    // every index gives null.
    return index >= 0 && index < std::ssize(actions) ? actions[index] : nullptr;
}

void BattleActorActionManager::Update() {
    // Asked again before each action, so that when one of them takes the unit out of the fight,
    // the rest are skipped in the same frame.
    for (const Ref<BattleAction>& action : actions)
        if (parent->IsFighting())
            action->ActionUpdate();
}

void BattleActorActionManager::OnTargetChange(Ref<BattleActor> newTarget) {
    for (const Ref<BattleAction>& action : actions)
        action->OnTargetChange(newTarget);
}

void BattleActorActionManager::OnTakeDamage() {
    for (const Ref<BattleAction>& action : actions)
        action->OnActorTakeDamage();
}

void BattleActorActionManager::OnDeath() {
    for (const Ref<BattleAction>& action : actions)
        action->OnActorDeath();
}

void BattleActorActionManager::OnHitByProjectile(BattleProjectile& projectile) {
    for (const Ref<BattleAction>& action : actions)
        action->OnHitByProjectile(projectile);
}

void BattleActorActionManager::InterruptCasts() {
    for (const Ref<BattleAction>& action : actions)
        if (action->data->canBeInterrupted)
            action->Interrupt();
}

void BattleActorActionManager::ChargeAllTimers() {
    for (const Ref<BattleAction>& action : actions)
        action->currentTimer = 0;
}

} // namespace fk
