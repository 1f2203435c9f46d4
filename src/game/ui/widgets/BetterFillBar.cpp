/*
 * Draws a fraction as a share of the parent's width and animates it with one routine at a time.
 * The routine goes through the same setters as direct callers, so the stored amounts follow the
 * animation.
 */
#include "game/ui/widgets/BetterFillBar.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace fk {
namespace {

float FullWidthOf(const RectTransform& fill) {
    return fill.ParentRect()->Size().x;
}

} // namespace

void BetterFillBar::SetBarFill(float fillAmount, bool withWhite) {
    currentAmount = fillAmount;
    barFill->SetWidth(Clamp01(fillAmount) * FullWidthOf(*barFill));
    if (withWhite)
        SetWhiteBarFill(Clamp01(fillAmount));
}

void BetterFillBar::SetWhiteBarFill(float fillAmount) {
    currentAmountWhite = fillAmount;
    barFillWhite->SetWidth(Clamp01(fillAmount) * FullWidthOf(*barFillWhite));
}

void BetterFillBar::SetMax() {
    currentAmount = currentAmountWhite = 1;
    barFill->SetWidth(FullWidthOf(*barFill));
    barFillWhite->SetWidth(FullWidthOf(*barFill));
}

void BetterFillBar::TweenBarToFill(float value, float duration, bool withWhiteDifferential) {
    StopTween();
    fillBarCoroutine = StartRoutine(Fill(value, duration, withWhiteDifferential));
}

Routine BetterFillBar::Fill(float value, float duration, bool withWhiteDifferential) {
    // Read from the drawn width, so a tween that cuts off another goes on from where the bar
    // stands.
    const float start = barFill->Size().x / FullWidthOf(*barFill);
    for (float t = 0; t <= 1; t += Time::Delta() / duration) {
        if (withWhiteDifferential) {
            // For a drop from 0.8 to 0.3, the main fill is at 0.3 at once, while the white one
            // passes 0.55 at t = 0.5.
            SetWhiteBarFill(Lerp(start, value, t));
            SetBarFill(value, /*withWhite=*/false);
        } else {
            SetBarFill(Lerp(start, value, t));
        }
        co_await NextFrame();
        // A negative duration would lower t forever.
        if (duration <= 0)
            break;
    }
    // The last step may fall short of t = 1, so both fills are set to the exact value.
    SetBarFill(value);
}

} // namespace fk
