/*
 * Moves a "count/total" label and its bar together. SetInitialValues stores the total and jumps to
 * the count; SetCount animates toward a new count against that same total, so the total has to be
 * set first.
 */
#include "game/ui/widgets/FillingBarWithText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/ui/widgets/BetterFillBar.h"

#include <fmt/core.h>

namespace fk {

void FillingBarWithText::SetInitialValues(int count, int total) {
    currentCountTween.Kill();
    counting.Stop();
    fillBar->StopTween();
    currentCount = count;
    divider = total;
    WriteCount();
    fillBar->SetBarFill(FractionOf(count));
}

void FillingBarWithText::SetCount(int count, bool immediate, float duration) {
    if (immediate) {
        SetInitialValues(count, divider);
        return;
    }
    // Completing puts currentCount on the old target: a count from 3 to 5 that is interrupted by 8
    // goes on from 5.
    currentCountTween.Complete();
    counting.Stop();
    counting = StartRoutine(CountTo(count, duration));
    fillBar->TweenBarToFill(FractionOf(count), duration);
}

Routine FillingBarWithText::CountTo(int target, float duration) {
    currentCountTween = tween::Count(*this, currentCount, target, duration, [this](int now) { currentCount = now; });
    do {
        co_await NextPhysicsStep();
        // Written before the test, so the target itself reaches the label before the loop ends.
        WriteCount();
    } while (currentCount != target);
}

void FillingBarWithText::WriteCount() {
    countText->text = fmt::format("{0}/{1}", currentCount, divider);
}

float FillingBarWithText::FractionOf(int count) const {
    // A total of 0 gives an empty bar instead of a division by zero.
    return divider != 0 ? static_cast<float>(count) / static_cast<float>(divider) : 0;
}

} // namespace fk
