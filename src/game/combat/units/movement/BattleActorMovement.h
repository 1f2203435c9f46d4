#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace fk {

class BattleActor;
struct BattleMovementData;

/// How a unit gets about. It also tells the actions whether the target is at a good distance, carries out knockbacks,
/// and lends the unit to the animations that move it.
class BattleActorMovement : public Component {
public:
    virtual void OnInit(BattleActor& owner, const BattleMovementData& record);
    /// One frame of movement. Left as it is, the unit walks straight at its target.
    virtual void MovementUpdate();

    virtual Vec3 CurrentDest() const;
    virtual bool ReachedDestination() const;
    virtual bool AtCorrectDistanceFromTarget(Ref<BattleActor> target) const;
    /// Of two units that want the same place, the one that rates it higher keeps it.
    virtual float GetPrioForDestination(Vec3 /*dest*/) const { return 1; }

    virtual void StartOutsourcingMovement() { movementOutsourced = true; }
    virtual void StopOutsourcingMovement() { movementOutsourced = false; }
    virtual void Knockback(Vec3 force);
    Vec3 knockbackPos() const { return landing; }

    virtual void Slow();
    virtual void BoostSpeed(float multiplier);
    virtual void StopSpeedModifications();

    virtual void Interrupt() = 0;
    virtual void OnActorDeath();
    virtual void OnActorTakeDamage() = 0;

    /// Stands the picture upright, facing where the unit is going, with its display above it.
    void OrientateRight();
    void TryToMoveInDir(Vec2 dir, float distance);
    /// The point where an obstacle stops the unit within `magnitude`, if one does.
    std::optional<Vec2> CheckIfBlockedInDir(Vec2 force, float magnitude) const;

    float radius() const;

protected:
    Ref<BattleActor> actor;
    const BattleMovementData* data = nullptr;
    /// Set while an animation moves the unit.
    bool movementOutsourced = false;

private:
    bool FacesLeft() const;
    /// Where the unit stands when an obstacle stops it at `hit`.
    Vec3 ShortOf(Vec2 hit, Vec2 direction) const;

    float uiDist = 0;
    Vec3 landing{0};
    bool slow = false;
    bool fast = false;
};

} // namespace fk
