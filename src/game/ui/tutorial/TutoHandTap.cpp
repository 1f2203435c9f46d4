/*
 * Loops a tapping hand for as long as the object is enabled. Awake records the resting pose, and
 * the later positions, angles and scales are computed from that record, so enabling it again
 * causes no drift. OnEnable resets the pose, plays a short entrance and starts the loop.
 */
#include "game/ui/tutorial/TutoHandTap.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace fk {

void TutoHandTap::Awake() {
    baseHandPos = hand->transform().LocalPosition();
    baseHandRot = ToEuler(hand->transform().Rotation());
    // Only x is kept, so both images are taken to be scaled evenly.
    baseHandScale = hand->transform().LocalScale().x;
    baseCircleScale = circle->transform().LocalScale().x;
}

void TutoHandTap::OnEnable() {
    Reset();
    Appear();
    TapForever();
}

void TutoHandTap::OnDisable() {
    tween::Kill(*this);
}

void TutoHandTap::Reset() {
    hand->transform().SetLocalPosition(LiftedPosition());
    hand->transform().SetRotation(FromEuler(baseHandRot));
    hand->transform().SetLocalScale(baseHandScale);
    hand->color.a = 1;
    circle->transform().SetLocalScale(baseCircleScale);
    circle->color.a = 0;
}

Vec3 TutoHandTap::LiftedPosition() const {
    return baseHandPos - worldUp * 70.0f;
}

void TutoHandTap::Appear() {
    constexpr float delay = 0.1f;
    hand->color.a = 0;
    hand->transform().SetLocalScale(baseHandScale * 0.5f);
    tween::Fade(*hand, 1, 0.3f).Delay(delay);
    tween::Scale(hand->transform(), baseHandScale, 0.5f).Eased(Ease::OutBack).Delay(delay);
}

void TutoHandTap::TapForever() {
    // The moment of contact: the move (0.6 + 0.5) and the squeeze (0.9 + 0.2) both end at 1.1 s.
    constexpr float press = 1.1f;
    Transform& finger = hand->transform();
    // The last tween ends at 1.8 s (1.1 + 0.7). Reset at 1.95 s then shrinks the spread circle, so
    // each round starts from the same pose.
    Sequence(*this)
        .InsertCallback(0, [this] { circle->color.a = 0; })
        .Insert(0.6f, tween::LocalMove(finger, baseHandPos, 0.5f).Eased(Ease::InQuad))
        .Insert(0.7f, tween::LocalRotate(finger, baseHandRot + worldForward * 7.0f, 0.3f).Eased(Ease::InOutQuad))
        .Insert(0.9f, tween::Scale(finger, baseHandScale * 0.8f, 0.2f).Eased(Ease::InQuad))
        .InsertCallback(press, [this] { circle->color.a = 1; })
        .Insert(press, tween::Fade(*circle, 0, 0.5f).Eased(Ease::InQuad))
        .Insert(press, tween::Scale(circle->transform(), baseCircleScale * 3, 0.5f))
        .Insert(press, tween::LocalMove(finger, LiftedPosition(), 0.7f))
        .Insert(press, tween::Scale(finger, baseHandScale, 0.35f))
        .Insert(press, tween::LocalRotate(finger, baseHandRot, 0.5f).Eased(Ease::InOutQuad))
        .InsertCallback(1.95f, [this] { Reset(); })
        .Loops(Tween::forever);
}

} // namespace fk
