#pragma once

#include "engine/scene/Component.h"

namespace fk {

class BattleActor;
class BattleProjectile;
struct BattleActionData;

/// One thing that a unit does. Once its cooldown has run out it tries to act on every frame, until it can.
class BattleAction : public Component {
public:
    const BattleActionData* data = nullptr;
    /// The cooldown left. It goes on below 0 while the action waits for its chance.
    float currentTimer = 0;

    virtual void OnInit(BattleActor& owner, const BattleActionData& record);
    virtual void ActionUpdate();
    /// Tries to act, and says whether the cooldown starts over.
    virtual bool OnTimerEnd() { return true; }

    virtual void OnTargetChange(Ref<BattleActor> /*newTarget*/) {}
    virtual void Interrupt() = 0;
    virtual void OnActorDeath();
    virtual void OnActorTakeDamage() = 0;
    virtual void OnHitByProjectile(BattleProjectile& /*projectile*/) {}

    bool onCooldown() const { return currentTimer > 0; }
    void ResetTimer();
    Ref<BattleActor> GetClosestEnemy() const;

protected:
    Ref<BattleActor> actor;

private:
    Ref<BattleAction> blockWhenOnCooldownAction;
};

/// A shield: whatever projectile hits the unit goes no further, even a piercing one. The unit still takes the hit.
class BattleActionStopAllProjectiles final : public BattleAction {
public:
    void Interrupt() override {}
    void OnActorTakeDamage() override {}
    void OnHitByProjectile(BattleProjectile& projectile) override;
};

} // namespace fk
