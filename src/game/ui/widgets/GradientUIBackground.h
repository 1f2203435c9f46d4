#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Gradient.h"

namespace fk {

/// Recolours a panel's gradient and its soft shadows together.
class GradientUIBackground : public Component {
public:
    Gradient baseGradient;
    Color bottomInnerShadowColor;
    Color topInnerShadowColor;
    Color outerShadowColor;

    void Setup(Color color);
    void Setup(const Gradient& gradient, Color color);
    void Setup(const Gradient& gradient, Color topShadowColor, Color bottomShadowColor, Color outerShadow);
    void ApplyColors();
};

} // namespace fk
