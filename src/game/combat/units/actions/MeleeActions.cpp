/*
 * Carries out two close attacks once their cast is over. The leap hands the unit's movement to the
 * animator and applies its damage from a callback, while the ground pound starts its animation and
 * a delayed routine side by side and strikes when the routine wakes.
 */
#include "game/combat/units/actions/MeleeActions.h"

#include "game/combat/units/BattleActor.h"
#include "game/combat/units/animators/BattleActorAnimator.h"
#include "game/combat/units/movement/BattleActorMovement.h"

namespace fk {

void BattleActionJumpAttack::OnCastOver() {
    if (!target) {
        actor->animator->SetState(BattleActorState::Idle);
        return;
    }
    // Has to precede the leap: with a duration of 0 `DoJumpOnAttack` runs both callbacks before it
    // returns, and the release would come before the hold.
    actor->movement->StartOutsourcingMovement();
    const Vec3 from = transform().Position();
    const Vec3 direction = Normalized(target->transform().Position() - from);
    actor->animator->DoJumpOnAttack(
        from + direction * actor->GetDistanceWithoutRadiuses(*target), actor->GetRadius(), data->actionAnimDuration,
        [this] { actor->movement->StopOutsourcingMovement(); }, [this] { ApplyAttack(); });
    ResetTimer();
    ShowAttackFX(transform());
}

void BattleActionMeleeAOEAttack::OnCastOver() {
    actor->animator->DoGroundPound(data->actionAnimDuration);
    StartRoutine(ApplyAttackWithDelay(data->actionAnimDuration));
}

Routine BattleActionMeleeAOEAttack::ApplyAttackWithDelay(float delay) {
    co_await Seconds(delay);
    // The unit may have stopped fighting during the delay; then no blow lands and the timer is not
    // reset.
    if (!actor->IsFighting())
        co_return;
    ApplyAttack();
    ResetTimer();
    ShowAttackFX(transform());
}

void BattleActionMeleeAOEAttack::ApplyAttack() {
    const float size = AreaSize();
    // Bodies can overlap, so that a gap below 0 does occur.
    if (size <= 0)
        return;
    for (const Ref<BattleActor>& victim : OpponentsWithin(size)) {
        if (!victim->hitByAOE() || actor->GetDistanceWithoutRadiuses(*victim) >= size)
            continue;
        // Rolled inside the loop, so one pound can crit on some victims and not on others.
        const Blow blow = CheckForCritAndGetDamage(/*forAOE=*/false);
        victim->Hit(blow.damage, /*fromAOE=*/true, blow.crit);
        if (data->knockback > 0)
            PushAway(*victim);
        ApplyAlterations(*victim);
    }
}

} // namespace fk
