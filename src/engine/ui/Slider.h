#pragma once

#include "engine/ui/RectTransform.h"

namespace fk {

/// A gauge: it stretches `fill` over a share of the fill's parent. The player does not move it.
class Slider final : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, TopToBottom };

    Ref<RectTransform> fill;
    Direction direction = Direction::LeftToRight;

    float Value() const { return value; }
    /// Clamped to 0..1.
    void SetValue(float share);

private:
    void Awake() override { SetValue(value); }

    float value = 0;
};

} // namespace fk
