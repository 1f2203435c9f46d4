#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fk {

class BattleActor;

enum class BattleActorState { Idle, Walking, Casting, Attacking, Knockback, WinCelebration };

/// Holds a unit's state, by which the rest of combat knows whether it is busy, and animates it with tweens. A change
/// of state ends the animation under way: an attack cut short never lands, but still lets go of the unit.
class BattleActorAnimator : public Component {
public:
    using Callback = Tween::Callback;

    float walkiAnimSpeedMultiplier = 1;

    void Init(BattleActor& parent);

    BattleActorState currentState() const { return state; }
    void SetState(BattleActorState newState);
    void SetAnimSpeedMultiplier(float value) { walkiAnimSpeedMultiplier = value; }
    /// Shorter while the unit is boosted.
    float ProcessAnimationDuration(float duration) const;

    /// The picture lunges by `punch`, hits, and comes back.
    void DoDashAnim(Vec3 punch, float duration, Callback completeCallback, Callback halfwayCallback);
    /// The whole unit leaps `extraDistance` past `newPos`, hits, and settles on `newPos`.
    void DoJumpOnAttack(Vec3 newPos, float extraDistance, float duration, Callback completeCallback,
                        Callback onHitCallback);
    void DoKnockbackAnim(Vec3 to, float force, float duration, Callback onComplete);
    void DoShootAnim(float duration);
    void DoPunchScaleAnim(Vec3 punch, float duration);
    void DoGroundPound(float duration);
    void DoLevitate(float animationDuration);

protected:
    static constexpr float stepTime = 0.4f;

    virtual void DoIdleAnim();
    virtual Routine WalkCoroutine();

    /// Marks a tween as part of the present state, to end with it.
    Tween Own(Tween tween) const { return tween.Id(animationId); }
    /// One step's hop, with the shadow shrinking under it.
    void Hop(float power);

    Ref<BattleActor> actor;

private:
    /// Enters `Attacking`. An attack without a duration is over at once, and the answer is then false.
    bool BeginAttack(float duration, const Callback& hit = {}, Callback release = {});
    void EndWith(Tween last);
    void StopAnimation();
    void ResetPose();
    void Log(std::string_view line) const;

    BattleActorState state = BattleActorState::Idle;
    int ID = 0;
    TweenId animationId{"MinionAnimation"};
    Ref<Transform> parentTransform;
    Vec3 baseScaleShadow{1};
    RoutineHandle walkCoroutine;
    /// Gives back whatever the running attack has taken hold of, whether it plays out or not.
    Callback releaseAttack;
};

/// Walks by squashing and stretching.
class BattleActorSlimeAnimator final : public BattleActorAnimator {
    Routine WalkCoroutine() override;
};

/// Neither breathes nor hops.
class BattleActorMachineAnimator final : public BattleActorAnimator {
    void DoIdleAnim() override {}
    Routine WalkCoroutine() override;
};

} // namespace fk
