/*
 * Turns a finished cooldown into a volley of blows. OnTimerEnd checks that the unit can strike,
 * DoAttack fixes the target and starts AttackCoroutine, which waits out the cast and calls
 * OnCastOver for each blow. That plays the dash, and a callback of the dash runs ApplyAttack to
 * deal the damage and statuses. The other helpers work out damage and area, find opponents and
 * show effects.
 */
#include "game/combat/units/actions/BattleActionAttack.h"

#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/animators/BattleActorAnimator.h"
#include "game/combat/units/movement/BattleActorMovement.h"
#include "game/core/FX.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/R.h"
#include "game/data/GameSettings.h"
#include "game/progress/StatsManager.h"

namespace fk {
namespace {

void SpawnEffect(const Template<GameObject>& effect, const Transform& from) {
    if (effect)
        Instantiate(effect, from.Position()).transform().SetUp(from.Up());
}

} // namespace

void BattleActionAttack::OnInit(BattleActor& owner, const BattleActionData& record) {
    BattleAction::OnInit(owner, record);
    timerEndLine = owner.data->fullName + " timer end";
}

bool BattleActionAttack::OnTimerEnd() {
    OrvaneLogger::Log(timerEndLine, LogCategory::Battle);
    // Returning false leaves the timer expired, so the attack is tried again on the next frame.
    if (!CanDoAttack())
        return false;
    DoAttack(actor->target);
    return true;
}

// The target is tested first because the later checks dereference it. The range is measured
// between the edges of the two bodies, and a gap of exactly `actionRange` is still too far.
bool BattleActionAttack::CanDoAttack() const {
    return actor->target && actor->GetDistanceWithoutRadiuses(*actor->target) < data->actionRange &&
           actor->CanUseAction() && actor->movement->AtCorrectDistanceFromTarget(actor->target);
}

void BattleActionAttack::DoAttack(Ref<BattleActor> newTarget) {
    // Must be set before the routine starts, which takes any other state after the cast as a sign
    // that the cast was broken off.
    actor->animator->SetState(BattleActorState::Casting);
    target = newTarget;
    StartRoutine(AttackCoroutine());
}

Routine BattleActionAttack::AttackCoroutine() {
    if (data->castTime > 0) {
        co_await Seconds(data->castTime);
        if (actor->animator->currentState() != BattleActorState::Casting)
            co_return;
    }
    // With `attacksBeforeCooldown` at 3, `left` falls to 2, 1 and 0 after the blows, and the third
    // ends the volley. A value of 0 still gives one blow. The fight is checked again after each
    // wait, since the unit may have died or the wave may have ended by then.
    for (int left = data->attacksBeforeCooldown; actor->IsFighting();) {
        OnCastOver();
        co_await While([this] { return actor->IsAttacking(); });
        if (--left <= 0 || !actor->IsFighting())
            co_return;
        actor->animator->SetState(BattleActorState::Casting);
        // The floor of 0.1 seconds keeps the blows apart even when the record gives no animation
        // time.
        co_await Seconds(std::max(data->actionAnimDuration, 0.1f));
    }
}

void BattleActionAttack::OnCastOver() {
    // The dash moves the unit from here on, so its own movement is suspended until the callback
    // below hands it back.
    actor->movement->StartOutsourcingMovement();
    actor->animator->DoDashAnim(
        DashVector(), data->actionAnimDuration, [this] { actor->movement->StopOutsourcingMovement(); },
        [this] { ApplyAttack(); });
    // OnTimerEnd has already started the cooldown at the cast. Restarting it with each blow makes
    // it count from the last one.
    ResetTimer();
    ShowAttackFX(transform());
}

// The dash stops short by half the target's radius and all of the unit's own. For a target 5 away
// with radius 1 and a unit of radius 0.5, it covers 5 - 0.5 - 0.5 = 4. Without a target the unit
// lunges forward along its up axis, 1 less its own radius.
Vec3 BattleActionAttack::DashVector() const {
    const auto shorten = [](Vec3 way, float by) { return Normalized(way) * (glm::length(way) - by); };
    const Vec3 aim = target ? shorten(target->transform().Position() - transform().Position(), target->GetRadius() / 2)
                            : transform().Up();
    return shorten(aim, actor->GetRadius());
}

void BattleActionAttack::ApplyAttack() {
    // The target can be gone by the time the blow lands; the dash then plays out without hitting
    // anything.
    if (!target)
        return;
    const Blow blow = CheckForCritAndGetDamage(/*forAOE=*/false);
    target->Hit(blow.damage, /*fromAOE=*/false, blow.crit);
    ApplyAlterations(*target);
}

void BattleActionAttack::ApplyAlterations(BattleActor& actionTarget) const {
    const AlterationsSettings& settings = R::get->GS->alterationsSettings;
    if (data->poisons) {
        // The strength serves as both duration and source of the tick damage. At 10 the poison
        // lasts 10 ticks of 2, before the poison bonuses. It starts from the plain base damage, so
        // a critical hit does not strengthen it.
        const int strength = GetDamage(data->damageBase, /*forAOE=*/data->AOERange > 0);
        actionTarget.AddStatusAlteration(EnemyStatus::Poison, static_cast<float>(strength));
    }
    if (data->burns)
        actionTarget.AddStatusAlteration(EnemyStatus::Burn, settings.burnBaseDuration);
    if (data->stuns)
        actionTarget.AddStatusAlteration(EnemyStatus::Stun, settings.stunBaseDuration);
}

BattleActionAttack::Blow BattleActionAttack::CheckForCritAndGetDamage(bool forAOE) const {
    const CritRoll roll = R::get->statsManager->IsCrit(actor->faction, forAOE);
    // The critical factor is applied and rounded before stims and bonuses: a base of 3 at 1.2
    // becomes 4, and the rest builds on that.
    const int base = RoundToInt(data->damageBase * roll.damageMultiplier);
    return {.damage = GetDamage(static_cast<float>(base), forAOE), .crit = roll.isCrit};
}

int BattleActionAttack::GetDamage(float damageBase, bool forAOE) const {
    return R::get->statsManager->GetIntValue(actor->stimDamageMultiplier * damageBase, StatType::Attack,
                                             {.faction = actor->faction, .isAOE = forAOE, .unit = actor.Get()});
}

float BattleActionAttack::AreaSize() const {
    // Returns before the bonuses are asked for, so they cannot give an area to an attack that has
    // none.
    if (data->AOERange <= 0)
        return 0;
    return R::get->statsManager->GetValue(data->AOERange, StatType::AOESize,
                                          {.faction = actor->faction, .isAOE = true, .unit = actor.Get()});
}

std::vector<Ref<BattleActor>> BattleActionAttack::OpponentsWithin(float gap, bool inSweep) const {
    const BattleActor& self = *actor;
    const Faction side = BattleManager::GetOpponentFaction(self.faction);
    const BattleManager& field = battle::Field();
    std::vector<Ref<BattleActor>> found;
    const Vec3 center = self.collisionCenter->Position();
    // The search reaches out from the unit's centre, so its own radius is added to the gap. The
    // test inside then compares edge to edge, and a gap of exactly `gap` counts.
    field.ForEachStandingNear(side, center, self.GetRadius() + gap, inSweep ? &field.SweptGrid(side) : nullptr,
                              [&](const Ref<BattleActor>& other, Vec3 place, float radius) {
                                  if (self.GetDistanceWithoutRadiuses(place, radius) <= gap && other->battleStarted)
                                      found.push_back(other);
                                  // False keeps the search going, as every match is wanted and not
                                  // just the first.
                                  return false;
                              });
    return found;
}

// Pushes straight away from this attack's own position, and leaves `forceEvenIfNotKnockable` at
// false.
void BattleActionAttack::PushAway(BattleActor& other) const {
    other.KnockBack(other.transform().Position() - transform().Position(), data->knockback);
}

void BattleActionAttack::ShowAttackFX(const Transform& from) const {
    SpawnEffect(data->attackFX, from);
}

void BattleActionAttack::ShowAlterationFX(const Transform& from, Ref<FX> alterationFX) const {
    if (alterationFX)
        SpawnEffect(alterationFX->fxPrefab, from);
}

} // namespace fk
