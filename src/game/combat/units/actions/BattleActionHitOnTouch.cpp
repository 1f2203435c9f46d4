/*
 * Checks for opponents on every frame and either strikes those that touch the unit or, with
 * `autoDestroys`, lights a fuse. Both a touch and incoming damage lead to `Explode`, whose tween
 * ends in `ApplyExplosion`, and contact and blast damage alike go through `Strike`. The
 * `exploding` flag stays set once the fuse burns, which also ends the touch checks.
 */
#include "game/combat/units/actions/BattleActionHitOnTouch.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/animators/BattleActorAnimator.h"
#include "game/core/OrvaneLogger.h"

namespace fk {

void BattleActionHitOnTouch::ActionUpdate() {
    constexpr float touchingGap = 0.1f;
    if (exploding)
        return;
    // The action manager's frame update calls this, within the field's sweep.
    for (const Ref<BattleActor>& touched : OpponentsWithin(touchingGap, /*inSweep=*/true)) {
        if (data->autoDestroys) {
            Explode();
            return;
        }
        Strike(*touched, /*area=*/false);
    }
    // An `autoDestroys` unit that touches an opponent has returned above, so the heart is not hit
    // in that frame.
    if (transform().Position().y <= battle::Field().playerHeartY())
        actor->HitPlayerHeart();
}

void BattleActionHitOnTouch::OnActorTakeDamage() {
    if (!data->autoDestroys)
        return;
    OrvaneLogger::Log("autodestroy of " + actor->data->fullName + " caused by damage", LogCategory::Battle);
    Explode();
}

void BattleActionHitOnTouch::Explode() {
    constexpr float fuseTime = 0.5f;
    // Damage can arrive again while the fuse burns; the exchange lets only the first call start a
    // sequence.
    if (std::exchange(exploding, true))
        return;
    actor->animator->SetState(BattleActorState::Casting);
    // The fuse is the action's own: a knockback kills every tween of the unit's transform.
    Sequence(*this)
        .Append(tween::MoveY(transform(), transform().Position().y + 0.5f, fuseTime))
        .Join(tween::Scale(transform(), 2, fuseTime))
        .Insert(fuseTime / 2, tween::Fade(*actor->sprite, 0, fuseTime / 2))
        .OnComplete([this] { ApplyExplosion(); });
}

void BattleActionHitOnTouch::ApplyExplosion() {
    // The unit may have stopped fighting during the half second of the fuse.
    if (!actor->IsFighting())
        return;
    for (const Ref<BattleActor>& victim : OpponentsWithin(data->AOERange))
        Strike(*victim, /*area=*/true);
    actor->AutoDestroy();
}

void BattleActionHitOnTouch::Strike(BattleActor& victim, bool area) const {
    victim.Hit(GetDamage(data->damageBase, area), area, /*crit=*/false);
    PushAway(victim);
    ApplyAlterations(victim);
}

} // namespace fk
