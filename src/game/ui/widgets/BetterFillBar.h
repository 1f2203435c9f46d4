#pragma once

#include "engine/scene/Component.h"

namespace fk {

class RectTransform;

/// A horizontal bar whose fill is a fraction of its parent's width. A white fill behind it can trail after a drop.
class BetterFillBar : public Component {
public:
    Ref<RectTransform> barFill;
    Ref<RectTransform> barFillWhite;
    // The fractions last set, before they were clamped for drawing.
    float currentAmount = 0;
    float currentAmountWhite = 0;

    void SetBarFill(float fillAmount, bool withWhite = true);
    void SetWhiteBarFill(float fillAmount);
    void SetMax();
    /// With the differential, the main fill jumps to the value and only the white one takes its time.
    void TweenBarToFill(float value, float duration, bool withWhiteDifferential = false);
    void StopTween() { fillBarCoroutine.Stop(); }

private:
    Routine Fill(float value, float duration, bool withWhiteDifferential);

    RoutineHandle fillBarCoroutine;
};

} // namespace fk
