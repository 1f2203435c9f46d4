/*
 * Carries a thrown object from its launch to its hit. Init copies the flight, points the object
 * and sets it flying; while it flies, the physics step steers it, moves it and looks for a unit in
 * reach. A hit goes through HitSomething, which shows the effect, acts on the unit struck, spreads
 * to others nearby if the flight is an area one, and ends the flight through OnDoneApplyingHit.
 * Subclasses replace single stages of this path and supply DoEffectTo. The toIgnore list ties the
 * stages together, because both the direct hit and the spread skip the units in it.
 */
#include "game/combat/projectiles/BattleProjectile.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SortingGroup.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/FX.h"
#include "game/core/Lists.h"
#include "game/core/R.h"
#include "game/core/U.h"

namespace fk {
namespace {

/// Whether a unit of this radius standing there is within the projectile's reach.
bool IsWithinReach(Vec2 center, float unitRadius, Vec2 position) {
    // Comparing squares avoids a square root. A unit of radius 0.5 is reached within 0.8, so a gap
    // of (0.6, 0.5) counts as a hit: 0.61 against 0.64.
    const Vec2 gap = center - position;
    const float reach = unitRadius + BattleProjectile::radius;
    return glm::dot(gap, gap) <= reach * reach;
}

bool IsWithinReach(const BattleActor& unit, Vec2 position) {
    return IsWithinReach(unit.collisionCenter->Position(), unit.GetRadius(), position);
}

bool CanShow(const Ref<FX>& effect) {
    return effect && effect->fxPrefab;
}

} // namespace

void BattleProjectile::Init(const Flight& flight) {
    thrower = flight.thrower;
    isAOE = flight.isAOE;
    AOERange = flight.AOERange;
    targetFaction = flight.targetFaction;
    // An area throw at a unit that area hits cannot touch keeps no target to follow, yet it is
    // still launched towards the place where that unit stands.
    const bool outOfReach = isAOE && flight.target && !flight.target->hitByAOE();
    target = outOfReach ? nullptr : flight.target;
    LaunchAt(flight.target ? flight.target->transform().Position() : transform().Position() + flight.defaultUp);

    // Read after LaunchAt, since an override may shift the projectile to another starting point.
    initialPosition = transform().Position();
    sortingGroup = gameObject().GetComponentInChildren<SortingGroup>();
    projectileSpeed = flight.speed;
    if (CanShow(trail)) {
        trail->Show();
        trail->SetupUnderGroup(sortingGroup);
    }
    toIgnore.clear();
    StartRoutine(CheckOffScreen());
}

void BattleProjectile::LaunchAt(Vec3 targetPosition) {
    constexpr float steepest = 0.2f;
    Vec3 direction = Normalized(targetPosition - transform().Position());
    // Limits how far the path leans out of the field's plane: a direction of (0, 0.6, 0.8) becomes
    // (0, 0.6, 0.2).
    direction.z = std::clamp(direction.z, -steepest, steepest);
    transform().SetUp(direction);
    isFlying = true;
}

void BattleProjectile::FixedUpdate() {
    if (!isFlying)
        return;
    if (destroyIfNoTarget() && !HasLiveTarget()) {
        Destroy();
        return;
    }
    LookAtTarget();
    MoveForward();
    if (BattleActor* victim = done ? nullptr : FindVictim())
        HitSomething(*victim);
}

bool BattleProjectile::HasLiveTarget() const {
    return target && !target->dying;
}

void BattleProjectile::LookAtTarget() {
    // The zero z drops the lean that LaunchAt allowed. Once the target is gone or dying, the last
    // heading stays.
    if (HasLiveTarget())
        transform().SetUp({Vec2(target->transform().Position() - transform().Position()), 0});
}

void BattleProjectile::MoveForward() {
    transform().Translate(transform().Up() * Time::step * projectileSpeed);
}

BattleActor* BattleProjectile::FindVictim() const {
    const Vec2 position = transform().Position();
    // The units in the way are not even tested here, and the target is caught whether or not it
    // has started fighting.
    if (targetOnly)
        return target && IsWithinReach(*target, position) ? target.Get() : nullptr;
    // The first in the list that it reaches. It flies on the physics step, and so may search the swept grid.
    const BattleManager& field = battle::Field();
    BattleActor* victim = nullptr;
    field.ForEachStandingNear(targetFaction, position, radius, &field.SweptGrid(targetFaction),
                              [&](const Ref<BattleActor>& entry, Vec3 center, float unitRadius) {
                                  if (!IsWithinReach(center, unitRadius, position))
                                      return false;
                                  BattleActor& unit = *entry;
                                  // An area projectile asks whether area hits touch the unit; a
                                  // single one passes over units marked as being on the floor.
                                  if (unit.battleStarted && (isAOE ? unit.hitByAOE() : !unit.data->onFloor))
                                      victim = &unit;
                                  return victim != nullptr;
                              });
    return victim;
}

bool BattleProjectile::Ignores(const BattleActor& unit) const {
    return Contains(toIgnore, unit);
}

void BattleProjectile::HitSomething(BattleActor& hitActor) {
    // This detaches the hit effect, so it has to come before OnDoneApplyingHit destroys the object
    // that carries it.
    ShowFX();
    // A piercing projectile overlaps the same unit for several steps; the list keeps it from
    // acting on that unit again.
    if (!Ignores(hitActor))
        DoEffectTo(hitActor, /*fromAOE=*/false);
    if (isAOE)
        SpreadEffect(&hitActor, /*inPhysicsStep=*/true);
    OnDoneApplyingHit();
}

void BattleProjectile::SpreadEffect(const BattleActor* spared, bool inPhysicsStep) {
    const Vec3 center = transform().Position();
    // Units are gathered first and affected afterwards, because an effect can kill a unit and so
    // change the field while it is being walked.
    std::vector<Ref<BattleActor>> caught;
    const BattleManager& field = battle::Field();
    field.ForEachStandingNear(targetFaction, center, AOERange,
                              inPhysicsStep ? &field.SweptGrid(targetFaction) : nullptr,
                              [&](const Ref<BattleActor>& unit, Vec3 place, float) {
                                  // Unlike a direct hit, this leaves out the unit's radius: with a
                                  // range of 2, a unit placed 2.1 away is spared however wide it
                                  // is.
                                  const bool inRange = glm::distance(place, center) < AOERange;
                                  if (inRange && unit->battleStarted && unit.Get() != spared && !Ignores(*unit))
                                      caught.push_back(unit);
                                  return false;
                              });
    for (const Ref<BattleActor>& unit : caught)
        DoEffectTo(*unit, /*fromAOE=*/true);
}

void BattleProjectile::OnDoneApplyingHit() {
    isFlying = false;
    Destroy();
    done = true;
}

void BattleProjectile::ShowFX() {
    const Vec3 position = transform().Position();
    if (CanShow(hitFX)) {
        Transform& spot = hitFX->transform();
        // A piercing projectile comes here on every step, and must not compound the scale.
        if (!std::exchange(hitFXDetached, true)) {
            // Taken before the detachment and written back after it, so that a change of parent
            // does not alter the size. A range of 2.5 enlarges it 2.5 times; a range of 0 leaves
            // it as it was.
            const Vec3 scale = spot.LocalScale();
            hitFX->gameObject().Detach();
            spot.SetRotation(noRotation);
            spot.SetLocalScale(scale * (AOERange > 0 ? AOERange : 1));
            hitFX->SetupUnderGroup(sortingGroup);
            hitFX->DestroyAfterParentDeath();
        }
        spot.SetPosition({position.x, position.y, 0});
        // Hiding it first makes an effect that is still playing start afresh.
        hitFX->Hide();
        hitFX->Show();
        ApplyAdditionnalFX();
    }
    battle::Field().FlashAOECircle(position, AOERange, targetFaction, /*duration=*/0.3f);
}

Vec3 BattleProjectile::GetKnockbackDir(const BattleActor& unit) const {
    const Vec3 away = unit.transform().Position() - transform().Position();
    // The vector away from the projectile is not of unit length, which is fine for KnockBack, as
    // that normalises it. When both stand on the same spot there is no such direction, and the
    // heading serves instead.
    if (!knockbackOnNormal())
        return Normalized(away) == Vec3(0) ? transform().Up() : away;
    // Shoves the unit to the side of the path it already stands on. For a projectile heading up, a
    // unit slightly to the left goes left; one exactly on the line goes right.
    const Vec3 right = transform().Right();
    return glm::dot(away, right) < 0 ? -right : right;
}

void BattleProjectile::FaceCamera() {
    visualCont->SetForward(-R::get->mainCamera->transform().Forward());
}

Routine BattleProjectile::CheckOffScreen() {
    // The first look comes at once, so a projectile launched off the screen is doomed before Init
    // returns. Later looks are a second apart, so it may fly on unseen for up to that long.
    while (U::CheckIfPosIsOnScreen(transform().Position(), *R::get->mainCamera))
        co_await Seconds(1);
    Destroy();
}

void BattleProjectile::Destroy() {
    if (gameObject().IsDoomed())
        return;
    if (CanShow(trail)) {
        trail->gameObject().Detach();
        trail->DestroyAfterParentDeath();
    }
    gameObject().Destroy();
}

} // namespace fk
