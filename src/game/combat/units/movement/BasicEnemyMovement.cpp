/*
 * Steers a unit with a crowd agent and decides on every frame whether it should walk, stand or hit
 * the player's heart. `MovementUpdate` compares the unit with its target and starts, refreshes or
 * stops the walk; whether it is moving is read from the animator's state rather than kept here.
 * Attacks can take the movement over through the outsourcing calls, during which the agent is off.
 * Destinations and the on/off switch go through `SetAgentDestination` and `EnableAgent`, which
 * keep the local copies behind `CurrentDest` in step.
 */
#include "game/combat/units/movement/BasicEnemyMovement.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/steering/Steering.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/animators/BattleActorAnimator.h"
#include "game/core/R.h"

namespace fk {
namespace {

constexpr AvoidanceLayers walkerLayer = 1;
constexpr AvoidanceLayers flierLayer = 4;
// Seconds between two searches for a new destination while walking.
constexpr float destinationLifetime = 0.2f;

/// A stream of minions would otherwise push a slow enemy off the top of the field, and hold it there for ever.
float PriorityOf(const BattleActor& unit) {
    constexpr float marching = 0.1f;
    constexpr float usual = 0.5f;
    constexpr float boss = 1;
    if (unit.data->isBoss)
        return boss;
    return unit.faction == Faction::Player && !unit.target ? marching : usual;
}

} // namespace

void BasicEnemyMovement::OnInit(BattleActor& owner, const BattleMovementData& record) {
    BattleActorMovement::OnInit(owner, record);
    ai = gameObject().AddComponent<FollowerAgent>();
    ai->radius = radius();
    ai->maxSpeed = record.movementSpeed;
    ai->stopDistance = 0;
    ai->layer = record.fly ? flierLayer : walkerLayer;
    // Each kind leaves the other's bit out of its mask, so walkers and fliers do not avoid one
    // another.
    ai->mask = ~(record.fly ? walkerLayer : flierLayer);
    SetAgentDestination(transform().Position());
    EnableAgent(false);
}

void BasicEnemyMovement::MovementUpdate() {
    timeUntilNextDestinationUpdate -= Time::Delta();
    ai->priority = PriorityOf(*actor);
    // Read before `StopMoving` replaces the destination, because the check for the base needs the
    // answer too.
    const bool arrived = ReachedDestination();
    if (arrived && IsMoving())
        StopMoving();
    // In a corner many make for the same spot, and may keep each other from it.
    if ((arrived || ai->IsStanding()) && IsAtTheBase())
        actor->HitPlayerHeart();

    if (movementOutsourced || !actor->CanMove()) {
        StopMoving();
    } else if (!IsMoving()) {
        if (!AtCorrectDistanceFromTarget(actor->target))
            StartMoving();
    } else if (timeUntilNextDestinationUpdate <= 0) {
        SetAgentDestination(GetNextDest());
        timeUntilNextDestinationUpdate = destinationLifetime;
    }
}

bool BasicEnemyMovement::IsAtTheBase() const {
    return actor->faction == Faction::Enemy && !actor->target && !actor->dying && !actor->InAction() &&
           transform().Position().y <= battle::Field().playerHeartY();
}

Vec3 BasicEnemyMovement::CurrentDest() const {
    return agentOn ? agentDestination : transform().Position();
}

Vec3 BasicEnemyMovement::GetNextDest() const {
    BattleManager& field = battle::Field();
    // Only the frame update asks, within the field's sweep.
    if (actor->target)
        return field.GetPositionForTarget(*actor->target, CurrentDest(), data->preferredTargetDistance, *actor,
                                          &field.SweptGrid(actor->faction));

    Vec3 dest = transform().Position();
    if (actor->faction == Faction::Enemy) {
        dest = field.GetPosClampedInBattlefield(dest, radius());
        // The goal lies beyond the line that `IsAtTheBase` tests, so the unit crosses it. With the
        // heart at y = -4 and a radius of 0.5 it heads for -5 and counts as there from -4 down.
        dest.y = field.playerHeartY() - 2 * radius();
    } else {
        constexpr float wellOffScreen = 30;
        dest.y = R::get->mainCamera->transform().Position().y + wellOffScreen;
    }
    return dest;
}

float BasicEnemyMovement::GetPrioForDestination(Vec3 dest) const {
    // The floor of 1 avoids a division by zero and caps the result at the priority: a boss 4 away
    // gets 0.25, an ordinary unit within 1 gets 0.5.
    return ai->priority / std::max(glm::distance(transform().Position(), dest), 1.0f);
}

bool BasicEnemyMovement::IsMoving() const {
    return actor->IsWalking();
}

void BasicEnemyMovement::StartMoving() {
    actor->animator->SetState(BattleActorState::Walking);
    EnableAgent(true);
    SetAgentDestination(GetNextDest());
}

void BasicEnemyMovement::StopMoving() {
    if (IsMoving())
        actor->animator->SetState(BattleActorState::Idle);
    // The agent stays on and is sent to where the unit stands, which cancels the rest of its path.
    if (ai->IsActiveAndEnabled())
        SetAgentDestination(transform().Position());
}

bool BasicEnemyMovement::SetAgentDestination(Vec3 point) {
    ai->SetDestination(point);
    agentDestination = point;
    return true;
}

void BasicEnemyMovement::EnableAgent(bool on) {
    ai->SetEnabled(on);
    agentOn = on;
}

void BasicEnemyMovement::StartOutsourcingMovement() {
    BattleActorMovement::StartOutsourcingMovement();
    // Comes before the agent is switched off, since `StopMoving` clears the destination only while
    // the agent is enabled.
    StopMoving();
    EnableAgent(false);
}

void BasicEnemyMovement::StopOutsourcingMovement() {
    BattleActorMovement::StopOutsourcingMovement();
    // A sacrifice keeps its victim, even when an earlier animation lets go.
    EnableAgent(!actor->dying);
    // The unit may have been carried elsewhere meanwhile; with the old destination the agent would
    // walk it back.
    SetAgentDestination(transform().Position());
}

void BasicEnemyMovement::BoostSpeed(float multiplier) {
    BattleActorMovement::BoostSpeed(multiplier);
    SetAgentSpeedMutliplier(multiplier);
}

void BasicEnemyMovement::StopSpeedModifications() {
    BattleActorMovement::StopSpeedModifications();
    ResetAgentSpeed();
}

void BasicEnemyMovement::SetAgentSpeedMutliplier(float multiplier) {
    // Worked out from the record's speed, so boosts replace each other: at a speed of 2, a boost
    // of 1.5 followed by one of 2 gives 4, not 6.
    ai->maxSpeed = data->movementSpeed * multiplier;
}

} // namespace fk
