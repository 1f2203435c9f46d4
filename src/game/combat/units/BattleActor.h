#pragma once

#include "engine/scene/Component.h"
#include "game/combat/units/BattleActorRef.h"
#include "game/combat/units/EnemyStatus.h"
#include "game/data/BattleActorData.h"
#include "game/data/Faction.h"

#include <limits>
#include <typeinfo>
#include <vector>

namespace fk {

class BattleAction;
class BattleActorActionManager;
class BattleActorAnimator;
class BattleActorMovement;
class BattleProjectile;
class DiegeticUI;
class FX;
class SortingGroup;
class SpriteRenderer;
class StatusManager;

/// What hurts a unit, which decides the style of the number that floats up.
struct DamageKind {
    bool crit = false;
    bool burn = false;
    bool poison = false;
};

/// One unit on the battlefield, minion or enemy. It owns its life, its side and its target, and is the way in for
/// everything that can happen to it. `Init` gives it the animator, actions and movement that its definition asks for.
class BattleActor final : public Component {
public:
    /// Holds the picture and the shadow, and carries the sorting group.
    Ref<Transform> spriteCont;
    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> shadow;
    /// Distances and area hits are measured from here.
    Ref<Transform> collisionCenter;
    /// Stays upright however the unit turns.
    Ref<Transform> fxsParent;
    Ref<FX> deathFX;
    /// Played when the unit hits the base or leaves the field.
    Ref<FX> attackPlayerFX;
    Ref<FX> poisonFX;
    Ref<FX> burnFX;
    Ref<FX> stunFX;
    Ref<FX> boostFX;
    Ref<DiegeticUI> ui;
    bool forceLogInConsole = false;

    const BattleActorData* data = nullptr;
    Faction faction = Faction::Player;
    int ID = 0;
    /// Which of the places in its side's search grid is its: its place in the list when the grid was built, or one
    /// past those for a unit that has joined since.
    int placeInGrid = -1;
    int currentHP = 0;
    int maxHP = 0;
    /// The product of the life factors applied by cloning.
    float maxLifeMultiplier = 1;
    float stimDamageMultiplier = 1;
    Ref<BattleActor> target;

    Ref<BattleActorAnimator> animator;
    Ref<BattleActorActionManager> actionManager;
    Ref<StatusManager> alterationManager;
    Ref<BattleActorMovement> movement;
    Ref<SortingGroup> sortingGroup;

    bool isFullyOnScreen = false;
    /// Set once the death has been counted.
    bool dying = false;
    bool stunned = false;
    bool battleStarted = false;

    void Init(Faction side, const BattleActorData* definition);
    void StartBattle();

    /// Says whether the hit landed: it misses a unit that cannot be targeted, and an area hit misses a flier.
    bool Hit(int damage, bool fromAOE, bool crit);
    void TakeDamage(int amount, DamageKind kind = {});
    void Heal(int amount);
    /// Says whether the unit was pushed.
    bool KnockBack(Vec3 direction, float force, bool forceEvenIfNotKnockable = false);
    void OnHitByProjectile(BattleProjectile& projectile);
    void InterruptCasts();
    void WhiteFlash();
    void MultiplyHPFromCloning(float multiplier);
    /// Takes a share, not a percentage: 0.05 adds five percent.
    void AddToStimDamageMultiplier(float value) { stimDamageMultiplier += value; }

    // However often and in whatever mix these are called, a unit dies once.
    void Die();
    /// Counts the death now, and leaves the body in the scene until `EndDelayedDeath`.
    void DelayedDeath();
    void EndDelayedDeath();
    void HitPlayerHeart();
    void AutoDestroy();
    /// The unit cheers and vanishes, without counting as dead.
    void OnWaveWon();

    void AddStatusAlteration(EnemyStatus status, float duration = std::numeric_limits<float>::infinity());
    /// A new boost replaces what is left of the old one.
    void AddOrResetBooster(float duration);
    void AddStatusFeedback(EnemyStatus status);
    void RemoveStatusFeedback(EnemyStatus status);
    void Stun();
    void Unstun();
    void WaitAndUnstun(float delay);
    void Boost();

    float speed() const { return data->movementData.movementSpeed * Haste(); }
    /// How many times faster than normal the unit moves and acts.
    float Haste() const;
    /// From `StartBattle` until it dies or the wave is won.
    bool IsFighting() const { return battleStarted && !dying && !celebrating; }
    bool InAction() const;
    bool IsAttacking() const;
    bool InKnockback() const;
    bool IsWalking() const;
    bool CanUseAction() const;
    bool CanMove() const;
    bool Targetable() const { return !dying && battleStarted && isFullyOnScreen; }
    bool hitByAOE() const { return !data->movementData.fly; }

    /// Only a caller in one of the field's sweeps may set `inSweep`.
    Ref<BattleActor> GetClosestEnemy(bool inSweep = false) const;
    Ref<BattleActor> GetTarget() const { return target; }
    /// The gap between the two bodies; negative when they overlap.
    float GetDistanceWithoutRadiuses(const BattleActor& other) const;
    /// To a body of that radius centred there.
    float GetDistanceWithoutRadiuses(Vec3 otherCenter, float otherRadius) const;
    float GetRadius() const { return data->radius; }
    float GetPower() const { return data->GetPower(); }
    float GetLifePercent() const;
    int GetBurnStacks() const;
    Ref<BattleAction> GetAction(int index) const;
    Vec3 GetDestination() const { return transform().Position(); }
    float GetPrioForDestination(Vec3 position) const;
    void ResetDestination() {}

    Ref<BattleActorRef> GetRef(BattleActorRefType type) const;
    std::vector<Ref<BattleActorRef>> GetRefs(BattleActorRefType type) const;

    /// The `T` of the first anchor of that kind that has one.
    template <class T>
    Ref<T> GetRef(BattleActorRefType type) const {
        for (const Ref<BattleActorRef>& anchor : GetRefs(type))
            if (T* component = anchor->GetComponent<T>())
                return component;
        return nullptr;
    }

    /// The `T` of every anchor of that kind. One that has none is reported and leaves its entry empty.
    template <class T>
    std::vector<Ref<T>> GetRefs(BattleActorRefType type) const {
        std::vector<Ref<T>> components;
        for (const Ref<BattleActorRef>& anchor : GetRefs(type))
            if (!components.emplace_back(anchor->GetComponent<T>()))
                ReportMissing(typeid(T), *anchor);
        return components;
    }

private:
    void Update() override;
    void LateUpdate() override;

    Routine RefreshTarget();
    void UpdateScreenStatus();
    void SetupLifebarSize();
    void RedrawLife();
    void OnGetOutOfField();
    void ShowExit(Vec3 direction);
    void LeaveBehind(FX& effect);
    void RemoveShadow();
    Ref<FX> EffectOf(EnemyStatus status) const;
    void ReportMissing(const std::type_info& type, const BattleActorRef& anchor) const;

    std::vector<Ref<BattleActorRef>> allRefs;
    bool celebrating = false;
};

} // namespace fk
