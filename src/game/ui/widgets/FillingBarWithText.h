#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fk {

class BetterFillBar;
class Label;

/// A bar with a label such as "3/10" that counts toward a new value.
class FillingBarWithText : public Component {
public:
    Ref<Label> countText;
    Ref<BetterFillBar> fillBar;

    void SetInitialValues(int count, int total);
    void SetCount(int count, bool immediate, float duration);

private:
    Routine CountTo(int target, float duration);
    void WriteCount();
    float FractionOf(int count) const;

    int divider = 0;
    int currentCount = 0;
    Tween currentCountTween;
    RoutineHandle counting;
};

} // namespace fk
