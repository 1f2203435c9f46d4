#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace fk {

struct Gradient;

/// Recolours a panel's gradient and its soft shadows together.
class GradientUIBackground : public Component {
public:
    void Setup(Color color);
    void Setup(const Gradient& gradient, Color color);
    void Setup(const Gradient& gradient, Color topShadowColor, Color bottomShadowColor, Color outerShadow);
    void ApplyColors();
};

} // namespace fk
