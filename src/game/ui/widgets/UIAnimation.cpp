/*
 * Plays a list of tweens, one after the other, each time the component is enabled. OnEnable builds
 * one sequence from the entries through Begin, while a separate routine raises OnComplete on its
 * own clock, so the two can end at different moments. A start delay holds the finished sequence
 * paused until a delayed call plays it. OnDisable cancels that call, the routine and the tweens on
 * the rect.
 */
#include "game/ui/widgets/UIAnimation.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace fk {

void UIAnimation::OnEnable() {
    sequence.Kill();
    OnStart.Invoke();
    // The cast gives null on an object with a plain transform; Begin and BeginMove then work on
    // that transform instead.
    if (!rect)
        rect = dynamic_cast<RectTransform*>(&transform());
    WaitAndTrigger.Stop();
    WaitAndTrigger = StartRoutine(Complete());

    sequence = Sequence(*this);
    sequence.Unscaled(IgnoreTimeScale);
    // Begin writes the start values at once, so the element already stands at them while Delay
    // runs.
    for (const AnimatedProperties& entry : Animations) {
        if (const Tween step = Begin(entry); step.IsActive())
            sequence.Append(step.Eased(entry.EaseType));
        sequence.AppendInterval(entry.LoopDelay).Loops(entry.LoopCount == 0 ? 1 : entry.LoopCount, entry.LoopType);
    }
    if (Delay > 0) {
        sequence.Pause();
        pendingPlay = tween::DelayedCall(*this, Delay, [this] { sequence.Play(); }).Unscaled();
    }
}

void UIAnimation::OnDisable() {
    pendingPlay.Kill();
    WaitAndTrigger.Stop();
    if (rect)
        tween::Kill(*rect);
}

// Ends the motion only: the routine goes on, so OnComplete is still raised.
void UIAnimation::ForceDisable() {
    if (rect)
        tween::Kill(*rect);
    sequence.Kill();
}

Routine UIAnimation::Complete() {
    // With a Delay of 0.5, a Duration of 1 and three entries, this fires at 1.5 while the entries
    // run until 3.5.
    co_await Seconds(Delay + Duration);
    OnComplete.Invoke();
}

Tween UIAnimation::Begin(const AnimatedProperties& entry) {
    Transform& element = rect ? *rect : transform();
    switch (entry.AnimationType) {
    case AnimationType::Scale:
        element.SetLocalScale(entry.scaleStart);
        return tween::Scale(element, entry.scaleEnd, Duration);
    case AnimationType::Position: return BeginMove(entry);
    case AnimationType::Fade: return BeginFade(entry);
    case AnimationType::Rotate:
        element.SetRotation(FromEuler(entry.startRotation));
        return tween::Rotate(element, entry.endRotation, Duration,
                             entry.useShortestRotation ? tween::Turn::Shortest : tween::Turn::Full);
    case AnimationType::PunchScale:
        element.SetLocalScale(entry.punchScaleStart);
        return tween::PunchScale(element, entry.punchScaleEnd, Duration,
                                 {entry.punchScaleVibration, entry.punchScaleElasticity});
    case AnimationType::PunchRotation:
        element.SetRotation(FromEuler(entry.punchRotationStart));
        return tween::PunchRotation(element, entry.punchRotationEnd, Duration,
                                    {entry.punchRotationVibration, entry.punchRotationElasticity});
    case AnimationType::PunchPosition:
        element.SetPosition(entry.punchPositionStart);
        return tween::PunchPosition(element, entry.punchPositionEnd, Duration,
                                    {entry.punchPositionVibration, entry.punchPositionElasticity});
    }
    return {};
}

Tween UIAnimation::BeginMove(const AnimatedProperties& entry) {
    if (rect) {
        rect->SetAnchoredPosition(entry.positionStart);
        return tween::AnchoredMove(*rect, entry.positionEnd, Duration);
    }
    transform().SetLocalPosition(entry.positionStart);
    return tween::LocalMove(transform(), entry.positionEnd, Duration);
}

/// With both an image and a group, the group's fade joins the sequence and the image's runs by itself.
Tween UIAnimation::BeginFade(const AnimatedProperties& entry) {
    Tween fade;
    if (Image* image = GetComponent<Image>()) {
        image->color.a = entry.fadeStart;
        // Eased here because OnEnable eases only the tween it gets back, which is the group's when
        // there are both.
        fade = tween::Fade(*image, entry.fadeEnd, Duration).Eased(entry.EaseType);
    }
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
        group->alpha = entry.fadeStart;
        fade = tween::Fade(*group, entry.fadeEnd, Duration);
    }
    return fade;
}

} // namespace fk
