#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fk {

class BattleAction;
class BattleActor;
class BattleProjectile;

/// Creates a unit's actions, runs them while it fights and passes its events on to them, always in the order of its
/// definition. No action has priority: the first to find the unit free takes it.
class BattleActorActionManager : public Component {
public:
    Ref<BattleActor> parent;

    void Init(BattleActor& owner);
    void CreateActions();
    /// Null for an index that no action has, or has yet.
    Ref<BattleAction> GetAction(int index) const;
    /// True for a unit without a plain shot, which is the only attack that is aimed at fliers.
    bool GetIfAllActionsAreAoe() const { return created && !shoots; }

    void OnTargetChange(Ref<BattleActor> newTarget);
    void OnTakeDamage();
    void OnDeath();
    void OnHitByProjectile(BattleProjectile& projectile);
    void InterruptCasts();
    /// Ends every cooldown.
    void ChargeAllTimers();

private:
    void Update() override;

    std::vector<Ref<BattleAction>> actions;
    bool created = false;
    bool shoots = false;
};

} // namespace fk
