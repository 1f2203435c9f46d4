/*
 * Drives a popup's showing and hiding through one routine and two groups of tweens, one for the
 * panel and background, one for the close button. Show finishes leftover tweens, activates the
 * object and starts AnimShow, which places or animates the content, brings in the button and
 * background, and then runs AnimShowContent. Init must come first, as it records the resting
 * height and background opacity that the animations return to. Hide stops the routine and fades
 * everything out before deactivating the object.
 */
#include "game/ui/popups/PopupBase.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/popups/PopupRefHolder.h"
#include "game/ui/widgets/GradientUIBackground.h"

namespace fk {

void PopupBase::Init() {
    baseBgAlpha = baseAlphaBackground;
    basePosY = refHolder->cont->AnchoredPosition().y;
    ResetAnimValues();
    Hide(/*instant=*/true);
}

void PopupBase::ResetAnimValues() {
    scaleMult = 1;
    posMult = 1;
    animTime = 0.3f;
}

void PopupBase::Show(PopupShowOptions options) {
    // Completed before the object is activated, since the end of a hide deactivates it.
    tween::Complete(PopupId());
    // Hide doesn't touch this group, so a button tween may be left halfway. Completing it restores
    // the full scale that PopInBaseButton reads as its target.
    tween::Complete(CloseButtonId());
    showing.Stop();
    SetObjectActive(true);
    showing = StartRoutine(AnimShow(options));
}

void PopupBase::ShowWithScale(PopupShowOptions options) {
    animTime = 0.5f;
    scaleMult = 0.5f;
    posMult = 0;
    Show(options);
}

Routine PopupBase::AnimShow(PopupShowOptions options) {
    refHolder->background->color.a = 0;
    refHolder->baseButtonClose->SetObjectActive(false);
    refHolder->slidingButtonClose->SetObjectActive(false);
    if (options.globalDelay > 0)
        co_await Seconds(options.globalDelay);

    if (options.instant)
        PlaceContent();
    else
        AnimateContent(options.delay);
    ShowCloseButton(options.delay);
    ShowBackground(options.instant || options.forceInstantBackground);
    // The tweens have taken their values by now, so the settings of ShowWithScale last for one
    // show and the next plain Show slides again.
    ResetAnimValues();

    // The 0.6 seconds outlast the longer of the two animTime values set here, 0.5.
    co_await Seconds(options.delay + 0.6f);
    co_await AnimShowContent();
}

Routine PopupBase::AnimShowContent() {
    // The body needs a co_await or co_return to be a coroutine at all; derived popups replace it
    // with their own content animation.
    co_await NextFrame();
}

void PopupBase::PlaceContent() {
    // Undoes what a hide leaves behind: transparent content, a scale of 0.9 and blocked touches.
    refHolder->canvas->alpha = 1;
    refHolder->canvas->blocksRaycasts = true;
    refHolder->cont->SetLocalScale(1);
    refHolder->cont->SetAnchoredY(basePosY);
}

void PopupBase::AnimateContent(float delay) {
    constexpr float slideDistance = 500;
    RectTransform& cont = *refHolder->cont;
    refHolder->canvas->alpha = 0;
    cont.SetLocalScale(scaleMult);
    // With a resting height of -40 and posMult 1 the panel starts at -540; with posMult 0 it
    // starts in place and only scales and fades.
    cont.SetAnchoredY(basePosY - posMult * slideDistance);
    Marked(tween::Scale(cont, 1, animTime)).Eased(Ease::OutBack).Delay(delay);
    Marked(tween::AnchoredMoveY(cont, basePosY, animTime)).Eased(Ease::OutBack).Delay(delay);
    Marked(tween::Fade(*refHolder->canvas, 1, 0.6f * animTime)).Delay(delay);
    // A tap meant for the board may not land on a button that cannot be seen yet.
    refHolder->canvas->blocksRaycasts = delay <= 0;
    // Carries the popup's id so that Hide kills it with the rest; otherwise it could make a
    // closing popup touchable again.
    Marked(tween::DelayedCall(*this, delay, [this] { refHolder->canvas->blocksRaycasts = true; }));
}

void PopupBase::ShowCloseButton(float delay) {
    // Delays add up: a content delay of 1 and the default sliding wait of 4 open the button after
    // 5 seconds. NoButton matches neither branch, and AnimShow has already hidden both buttons.
    refHolder->slidingButtonClose->text->SetEnabled(false);
    if (closingType == PopupCloseType::Base)
        PopInBaseButton(delay + delayBaseButtonClose);
    else if (closingType == PopupCloseType::Sliding)
        SlideOpenButton(delay + delaySlidingButtonClose);
}

void PopupBase::PopInBaseButton(float delay) {
    refHolder->baseButtonClose->SetObjectActive(true);
    Transform& button = refHolder->baseButtonClose->transform();
    const Vec3 fullScale = button.LocalScale();
    button.SetLocalScale(0);
    tween::Scale(button, fullScale, 0.3f).Eased(Ease::OutBack).Delay(delay).Unscaled().Id(CloseButtonId());
}

void PopupBase::SlideOpenButton(float delay) {
    ButtonCool& button = *refHolder->slidingButtonClose;
    button.SetObjectActive(true);
    RectTransform& rect = RectOf(button);
    // Read at the first opening only, before the height is flattened to 0. A zero height means it
    // hasn't been read yet.
    if (baseSize.y == 0)
        baseSize = rect.SizeDelta();
    rect.SetSizeDelta({baseSize.x, 0});
    tween::SizeDelta(rect, baseSize, 0.3f).Eased(Ease::OutBack).Delay(delay).Unscaled().Id(CloseButtonId());

    Label& label = *button.text;
    // The label stays disabled until the button has begun to open, then fades in.
    const float labelDelay = delay + 0.1f;
    label.color.a = 0;
    tween::DelayedCall(label, labelDelay, [&label] { label.SetEnabled(true); }).Unscaled().Id(CloseButtonId());
    tween::Fade(label, 1, 0.2f).Delay(labelDelay).Unscaled().Id(CloseButtonId());
}

void PopupBase::ShowBackground(bool instant) {
    if (instant)
        refHolder->background->color.a = baseBgAlpha;
    else
        Marked(tween::Fade(*refHolder->background, baseBgAlpha, 0.2f));
}

void PopupBase::Hide(bool instant) {
    constexpr float hideTime = 0.15f;
    // Killed rather than completed: completing would jump the panel to its fully shown state,
    // whereas this lets the fade begin from whatever is on screen.
    tween::Kill(PopupId());
    // A show still waiting out its delay would otherwise bring the content back after the hide.
    showing.Stop();
    // Its buttons stay out of reach until the content shows again, which can be well after the next `Show`.
    refHolder->canvas->blocksRaycasts = false;
    if (instant)
        SetObjectActive(false);

    // The fades below last just as long, so the object goes inactive as they end.
    Marked(tween::Scale(*refHolder->cont, 0.9f, hideTime)).Eased(Ease::InBack).OnComplete([this] {
        SetObjectActive(false);
    });
    Marked(tween::Fade(*refHolder->background, 0, hideTime)).Eased(Ease::InQuad);
    Marked(tween::Fade(*refHolder->canvas, 0, hideTime)).Eased(Ease::InQuad);
}

void PopupBase::SetGradientUIBackgroundColor(Color color) {
    for (const Ref<GradientUIBackground>& panel : refHolder->gradientUIBackgrounds)
        panel->Setup(color);
}

void PopupBase::SetGradientUIBackgroundColor(const Gradient& gradient, Color color) {
    for (const Ref<GradientUIBackground>& panel : refHolder->gradientUIBackgrounds)
        panel->Setup(gradient, color);
}

void PopupBase::SetGradientUIBackgroundColor(const Gradient& gradient, Color topShadowColor, Color bottomShadowColor,
                                             Color outerShadowColor) {
    for (const Ref<GradientUIBackground>& panel : refHolder->gradientUIBackgrounds)
        panel->Setup(gradient, topShadowColor, bottomShadowColor, outerShadowColor);
}

} // namespace fk
