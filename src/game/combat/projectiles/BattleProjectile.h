#pragma once

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"
#include "game/data/Faction.h"

#include <vector>

namespace fk {

class BattleActor;
class FX;
class SortingGroup;

/// Who throws a projectile at whom, and how it flies.
struct Flight {
    Ref<BattleActor> thrower{};
    Ref<BattleActor> target{};
    Faction targetFaction = Faction::Enemy;
    float speed = 4;
    bool isAOE = false;
    float AOERange = 0;
    /// The way it goes when it has no target.
    Vec3 defaultUp = worldUp;
};

/// Something thrown across the field. On each physics step it turns to its target, moves along its up direction and
/// hits the first unit of the target side within reach. Make one at its launch point and initialise it at once.
class BattleProjectile : public Component {
public:
    /// Added to a unit's radius, it gives the distance at which that unit is hit.
    static constexpr float radius = 0.3f;

    Ref<FX> hitFX;
    Ref<Transform> visualCont;
    Ref<FX> trail;

    virtual bool onlyDoesAOEDamage() const { return false; }
    virtual bool knockbackOnNormal() const { return false; }
    virtual bool destroyIfNoTarget() const { return false; }

    virtual void Init(const Flight& flight);
    /// Leaves the trail behind to fade. Harmless twice.
    virtual void Destroy();

protected:
    void FixedUpdate() override;

    virtual void LookAtTarget();
    virtual void MoveForward();
    virtual void LaunchAt(Vec3 targetPosition);
    virtual Vec3 GetKnockbackDir(const BattleActor& unit) const;
    virtual void HitSomething(BattleActor& hitActor);
    virtual void DoEffectTo(BattleActor& hitActor, bool fromAOE) = 0;
    virtual void OnDoneApplyingHit();
    virtual void ApplyAdditionnalFX() {}

    bool HasLiveTarget() const;
    bool Ignores(const BattleActor& unit) const;
    void ShowFX();
    /// Affects everyone within `AOERange` who has not been affected yet. Only a physics step may look them up in the
    /// field's swept grid; a landing tween comes when units have moved.
    void SpreadEffect(const BattleActor* spared = nullptr, bool inPhysicsStep = false);
    void FaceCamera();
    Routine CheckOffScreen();

    Ref<BattleActor> target;
    Ref<BattleActor> thrower;
    Ref<SortingGroup> sortingGroup;
    Faction targetFaction = Faction::Enemy;
    Vec3 initialPosition{0};
    float projectileSpeed = 4;
    float AOERange = 0;
    bool isAOE = false;
    bool isFlying = false;
    /// It passes through everyone but its own target.
    bool targetOnly = false;
    bool done = false;
    /// Those it has already affected.
    std::vector<Ref<BattleActor>> toIgnore;

private:
    void OnEnable() override { membership.Join(*this); }
    void OnDisable() override { membership.Leave(); }
    BattleActor* FindVictim() const;

    ActiveSet<BattleProjectile> membership;
    bool hitFXDetached = false;
};

} // namespace fk
