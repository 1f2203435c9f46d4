/*
 * Runs a unit's state machine and the tweens that go with it. `SetState` ends the old state's walk
 * routine, tweens and pose, then starts breathing or walking. Attacks enter through `BeginAttack`,
 * which stores a release callback, and finish through `EndWith`, whose last tween leads back to
 * `Idle`. Because that change also passes through `StopAnimation`, a finished attack and an
 * interrupted one let go of the unit in the same way. `Init` has to run before any change of
 * state, since logging and pose resets use `actor`.
 */
#include "game/combat/units/animators/BattleActorAnimator.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/OrvaneLogger.h"

#include <fmt/core.h>

#include <array>

namespace fk {
namespace {

/// Units change state all the time, so the lines are formatted once.
const std::string& StateChangeLine(BattleActorState from, BattleActorState to) {
    // The order must follow `BattleActorState`, whose values index this array, and its length
    // sizes the table of lines. A new state needs its name here as well.
    static constexpr std::array names{"Idle", "Walking", "Casting", "Attacking", "Knockback", "WinCelebration"};
    static std::array<std::array<std::string, names.size()>, names.size()> lines;
    const auto row = static_cast<std::size_t>(from);
    const auto column = static_cast<std::size_t>(to);
    std::string& line = lines[row][column];
    if (line.empty())
        line = fmt::format("Setting state from {} to {}", names[row], names[column]);
    return line;
}

} // namespace

void BattleActorAnimator::Init(BattleActor& parent) {
    ID = GetInstanceID();
    // The instance is part of the id, so that killing one unit's tweens leaves those of other
    // units running.
    animationId = TweenId("MinionAnimation", ID);
    parentTransform = parent.transform();
    actor = parent;
    walkiAnimSpeedMultiplier = 1;
    baseScaleShadow = parent.shadow->transform().LocalScale();
}

void BattleActorAnimator::SetState(BattleActorState newState) {
    if (newState == state)
        return;
    if (state == BattleActorState::Attacking)
        Log("Interrupting attack state");
    // Stopped before the tweens are killed, or the next step would add walking tweens to the new
    // state.
    walkCoroutine.Stop();
    Log(StateChangeLine(state, newState));
    // Set before `StopAnimation`, so that a release callback run from there already sees the new
    // state.
    state = newState;
    StopAnimation();

    // The other states start nothing here: an attack adds its own tweens after `BeginAttack`.
    if (state == BattleActorState::Idle)
        DoIdleAnim();
    else if (state == BattleActorState::Walking)
        walkCoroutine = StartRoutine(WalkCoroutine());
}

void BattleActorAnimator::StopAnimation() {
    tween::Kill(animationId);
    ResetPose();
    // Emptied before the call, so that the callback runs once even if it leads back here.
    if (const Callback release = std::exchange(releaseAttack, nullptr))
        release();
}

void BattleActorAnimator::ResetPose() {
    actor->sprite->transform().ResetLocal();
    actor->spriteCont->ResetLocal();
    // While a summoned unit is in the air, its shadow waits on the ground, on its own.
    Transform& shadow = actor->shadow->transform();
    if (shadow.Parent() == actor->spriteCont.Get()) {
        // Undoes the punch of `Hop`, which leaves the shadow at a changed size when it is killed
        // halfway.
        shadow.SetLocalScale(baseScaleShadow);
        shadow.SetLocalPosition(Vec3(0));
    }
}

void BattleActorAnimator::Log(std::string_view line) const {
    OrvaneLogger::Log(line, LogCategory::Minion, this, actor->forceLogInConsole);
}

float BattleActorAnimator::ProcessAnimationDuration(float duration) const {
    // At a haste of 2, a duration of 0.6 becomes 0.3.
    return duration / actor->Haste();
}

void BattleActorAnimator::DoIdleAnim() {
    // One breath takes 1.5 seconds, 0.75 down to 95% of the height and 0.75 back, and repeats
    // until the state's tweens are killed.
    Own(tween::ScaleY(actor->sprite->transform(), 0.95f, 0.75f))
        .Eased(Ease::InOutSine)
        .Loops(Tween::forever, LoopType::Yoyo);
}

void BattleActorAnimator::Hop(float power) {
    Own(tween::LocalJump(actor->sprite->transform(), Vec3(0), power, /*jumps=*/1, stepTime));
    Own(tween::PunchScale(actor->shadow->transform(), baseScaleShadow * Vec3(-0.175f, -0.4f, 0), stepTime,
                          {.vibrato = 1}));
}

Routine BattleActorAnimator::WalkCoroutine() {
    // The tilt changes sign at every step, -1.5, 1.5, -1.5 and so on. The loop has no end of its
    // own; `SetState` stops it through the handle.
    for (float tilt = -1.5f;; tilt = -tilt) {
        Hop(0.14f);
        Own(tween::LocalRotate(actor->sprite->transform(), {0, 0, tilt}, stepTime));
        co_await Seconds(stepTime);
    }
}

Routine BattleActorSlimeAnimator::WalkCoroutine() {
    Transform& picture = actor->sprite->transform();
    for (;;) {
        Hop(0.07f);
        Own(tween::LocalRotate(*actor->spriteCont, {0, 0, 4.5f}, stepTime));
        // Each half takes 0.2 of the 0.4 seconds: the picture grows taller and narrower, then the
        // yoyo brings it back as the hop ends.
        Own(tween::ScaleY(picture, 1.1f, stepTime / 2)).Eased(Ease::InBack).Loops(2, LoopType::Yoyo);
        Own(tween::ScaleX(picture, 0.85f, stepTime / 2)).Eased(Ease::InBack).Loops(2, LoopType::Yoyo);
        co_await Seconds(stepTime);
    }
}

Routine BattleActorMachineAnimator::WalkCoroutine() {
    // The routine ends after one frame, but the unit stays in `Walking`, because the state does
    // not depend on the routine.
    co_await NextFrame();
}

bool BattleActorAnimator::BeginAttack(float duration, const Callback& hit, Callback release) {
    // Two attacks at once would each take the other's pose for the rest to return to.
    if (state == BattleActorState::Attacking)
        StopAnimation();
    // When an attack was already running this does nothing, since the state is unchanged; the call
    // above has then done the clearing.
    SetState(BattleActorState::Attacking);
    // Stored after the change of state, which would otherwise run the new callback at once as if
    // it belonged to the old state.
    releaseAttack = std::move(release);
    if (duration != 0)
        return true;
    if (hit)
        hit();
    // This runs the stored release, so it follows the hit here as it does in an attack that plays
    // out.
    SetState(BattleActorState::Idle);
    return false;
}

void BattleActorAnimator::EndWith(Tween last) {
    Own(last).OnComplete([this] { SetState(BattleActorState::Idle); });
}

void BattleActorAnimator::DoDashAnim(Vec3 punch, float duration, Callback completeCallback, Callback halfwayCallback) {
    constexpr float lungeTime = 0.15f;
    if (!BeginAttack(duration, halfwayCallback, std::move(completeCallback)))
        return;
    // The lunge has a fixed length and `duration` covers the return alone: 0.4 at a haste of 2
    // gives 0.15 out and 0.2 back.
    const float returnTime = ProcessAnimationDuration(duration);
    Own(tween::Move(*actor->spriteCont, transform().Position() + punch, lungeTime))
        .Eased(Ease::InQuad)
        .OnComplete([this, returnTime, hit = std::move(halfwayCallback)] {
            // Started before the hit, so that if the hit changes the state, the return is killed
            // along with it. Its goal is local, which brings the picture home even if the unit has
            // moved.
            EndWith(tween::LocalMove(*actor->spriteCont, Vec3(0), returnTime).Eased(Ease::Linear));
            hit();
        });
}

void BattleActorAnimator::DoJumpOnAttack(Vec3 newPos, float extraDistance, float duration, Callback completeCallback,
                                         Callback onHitCallback) {
    if (!BeginAttack(duration, onHitCallback, std::move(completeCallback)))
        return;
    const float shortened = ProcessAnimationDuration(duration);
    tween::PunchPosition(actor->sprite->transform(), worldUp * 0.5f, shortened);
    // For a leap from x = 0 to `newPos` at 3 with an extra distance of 1, the unit first reaches 4
    // and then settles back on 3.
    const Vec3 overshoot = newPos + Normalized(newPos - transform().Position()) * extraDistance;
    // This moves the unit itself, which `ResetPose` does not put back: a leap cut short leaves it
    // where it was.
    Own(tween::Move(transform(), overshoot, duration * 0.75f))
        .Eased(Ease::InQuad)
        .OnComplete([this, newPos, shortened, hit = std::move(onHitCallback)] {
            EndWith(tween::Move(transform(), newPos, shortened * 0.25f).Eased(Ease::Linear));
            hit();
        });
}

void BattleActorAnimator::DoKnockbackAnim(Vec3 to, float force, float duration, Callback onComplete) {
    Callback land = [this, onComplete = std::move(onComplete)] {
        SetState(BattleActorState::Idle);
        onComplete();
    };
    const float shortened = ProcessAnimationDuration(duration);
    if (shortened == 0) {
        land();
        return;
    }
    // Ends a leap, recoil or earlier knockback that would compete for the position. An attack
    // killed here never reaches its own end, so the change to `Idle` in `land` can be what
    // releases it.
    tween::Kill(transform());
    tween::Jump(transform(), to, force, /*jumps=*/1, shortened).Eased(Ease::Linear).OnComplete(std::move(land));
}

// A punch that is cut short stays where it is, so these two put the unit back themselves.
void BattleActorAnimator::DoShootAnim(float duration) {
    if (!BeginAttack(duration))
        return;
    // Set after `BeginAttack`, which overwrites the callback, and before the punch, so that the
    // rotation remembered is the one at rest.
    releaseAttack = [this, rest = transform().LocalRotation()] { transform().SetLocalRotation(rest); };
    const Vec3 recoil = transform().Right() * -25.0f;
    EndWith(tween::PunchRotation(transform(), recoil, ProcessAnimationDuration(duration)).Eased(Ease::InQuad));
}

void BattleActorAnimator::DoPunchScaleAnim(Vec3 punch, float duration) {
    if (!BeginAttack(duration))
        return;
    releaseAttack = [this, rest = transform().LocalScale()] { transform().SetLocalScale(rest); };
    EndWith(tween::PunchScale(transform(), punch, ProcessAnimationDuration(duration), tween::outAndBack)
                .Eased(Ease::InOutQuad));
}

void BattleActorAnimator::DoGroundPound(float duration) {
    if (!BeginAttack(duration))
        return;
    // Local, so that the picture goes along when the unit is pushed in mid-air.
    EndWith(tween::LocalJump(actor->sprite->transform(), Vec3(0), 0.8f, /*jumps=*/1, ProcessAnimationDuration(duration))
                .Eased(Ease::InQuad));
}

void BattleActorAnimator::DoLevitate(float animationDuration) {
    SetState(BattleActorState::Idle);
    Transform& picture = actor->sprite->transform();
    // Both tweens belong to the state, so the next change of state ends the lift and sets the
    // picture back down.
    Own(tween::LocalMoveY(picture, 1, animationDuration)).Eased(Ease::OutBack);
    Own(tween::Scale(picture, 1.15f, animationDuration)).Eased(Ease::OutBack);
}

} // namespace fk
