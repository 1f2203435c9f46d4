#include "game/combat/units/movement/BattleActorMovement.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/DiegeticUI.h"
#include "game/combat/units/animators/BattleActorAnimator.h"

namespace fk {

void BattleActorMovement::OnInit(BattleActor& owner, const BattleMovementData& record) {
    actor = owner;
    data = &record;
    uiDist = owner.ui->transform().LocalPosition().y;
}

float BattleActorMovement::radius() const {
    return actor->GetRadius();
}

void BattleActorMovement::MovementUpdate() {
    if (!actor->CanMove())
        return;
    if (!ReachedDestination()) {
        actor->animator->SetState(BattleActorState::Walking);
        TryToMoveInDir(CurrentDest() - transform().Position(), Time::Delta() * actor->speed());
    } else if (actor->IsWalking()) {
        actor->animator->SetState(BattleActorState::Idle);
    }
}

Vec3 BattleActorMovement::CurrentDest() const {
    const Vec3 position = transform().Position();
    if (!actor->target)
        return position;
    const Vec3 goal = actor->target->transform().Position();
    return goal + Normalized(position - goal) * 0.5f;
}

bool BattleActorMovement::ReachedDestination() const {
    return glm::distance(transform().Position(), CurrentDest()) < 0.1f;
}

bool BattleActorMovement::AtCorrectDistanceFromTarget(Ref<BattleActor> target) const {
    // The field reaches a little past the screen's sides, where a unit could shoot for ever and never be hit.
    if (!target || !actor->isFullyOnScreen)
        return false;
    const float gap = actor->GetDistanceWithoutRadiuses(*target);
    return gap >= data->minTargetDistance && gap < data->maxTargetDistance &&
           battle::Field().CheckIfPosIsOnField(transform().Position());
}

std::optional<Vec2> BattleActorMovement::CheckIfBlockedInDir(Vec2 force, float magnitude) const {
    if (const auto hit = physics::Raycast2D(transform().Position(), Normalized(force), magnitude))
        return hit->point;
    return std::nullopt;
}

Vec3 BattleActorMovement::ShortOf(Vec2 hit, Vec2 direction) const {
    return {hit - Normalized(direction) * radius(), 0};
}

void BattleActorMovement::TryToMoveInDir(Vec2 dir, float distance) {
    if (const auto hit = CheckIfBlockedInDir(dir, distance))
        transform().SetPosition(ShortOf(*hit, dir));
    else
        transform().Translate({Normalized(dir) * distance, 0});
    battle::Field().NoteMoved(*actor);
}

void BattleActorMovement::Knockback(Vec3 force) {
    const Vec2 push = force;
    const float strength = glm::length(push);
    if (const auto hit = CheckIfBlockedInDir(push, strength))
        landing = ShortOf(*hit, push);
    else
        landing = battle::Field().GetPosClampedInBattlefield(transform().Position() + Vec3(push, 0), radius());
    StartOutsourcingMovement();
    actor->animator->DoKnockbackAnim(landing, strength * 0.25f, strength * 0.5f, [this] { StopOutsourcingMovement(); });
}

void BattleActorMovement::Slow() {
    slow = true;
    actor->animator->walkiAnimSpeedMultiplier = 0.5f;
}

void BattleActorMovement::BoostSpeed(float multiplier) {
    fast = true;
    actor->animator->walkiAnimSpeedMultiplier = multiplier;
}

void BattleActorMovement::StopSpeedModifications() {
    slow = fast = false;
    actor->animator->walkiAnimSpeedMultiplier = 1;
}

void BattleActorMovement::OnActorDeath() {
    if (data->canBeInterrupted)
        Interrupt();
}

bool BattleActorMovement::FacesLeft() const {
    const float x = transform().Position().x;
    if (const float way = CurrentDest().x - x; std::abs(way) > 0.1f)
        return way < 0;
    if (actor->target)
        return actor->target->transform().Position().x < x;
    return transform().Right().x >= 0;
}

// The camera never turns, so its axes are the world's. Figures are drawn facing left.
void BattleActorMovement::OrientateRight() {
    constexpr Quat mirrored{0, 0, 1, 0};
    actor->spriteCont->SetRotation(FacesLeft() ? noRotation : mirrored);

    Transform& display = actor->ui->transform();
    display.SetRotation(noRotation);
    display.SetPosition(transform().Position() + worldUp * uiDist);
}

} // namespace fk
