/*
 * Reveals a tutorial overlay in one routine: background, title, panels in list order, then the
 * continue button. What comes later is hidden at the start, so the player can't continue before
 * the panels are out.
 */
#include "game/ui/tutorial/TutorialScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/buttons/ButtonCool.h"

namespace fk {
namespace {

void Announce(Transform& element) {
    tween::PunchScale(element, 0.15f, 0.4f, {.vibrato = 1});
}

} // namespace

void TutorialPart::Show(float /*delay*/, bool skipAnim) {
    SetObjectActive(true);
    // Alpha and scale are set before the tweens start, so a panel shown again grows from nothing.
    canvasGroup->alpha = skipAnim ? 1 : 0;
    transform().SetLocalScale(skipAnim ? 1 : 0);
    if (skipAnim)
        return;
    tween::Fade(*canvasGroup, 1, 0.25f);
    tween::Scale(transform(), 1, 0.4f).Eased(Ease::OutBack);
}

void TutorialScreen::Show() {
    SetObjectActive(true);
    StartRoutine(AnimShow());
}

Routine TutorialScreen::AnimShow() {
    background->SetEnabled(true);
    background->color.a = 0;
    tween::Fade(*background, 0.98f, 0.3f).Delay(0.1f);
    buttonContinue->SetObjectActive(false);
    title->SetEnabled(false);
    for (const Ref<TutorialPart>& part : parts)
        part->Hide();
    co_await Seconds(0.35f);

    title->SetEnabled(true);
    Announce(title->transform());
    co_await Seconds(0.5f);

    for (const Ref<TutorialPart>& part : parts) {
        part->Show(0, /*skipAnim=*/false);
        // The wait follows the last panel too: with three parts and a delay of 0.9, the button
        // comes 2.7 s after the first panel.
        co_await Seconds(delay);
    }
    buttonContinue->SetObjectActive(true);
    Announce(buttonContinue->transform());
}

} // namespace fk
