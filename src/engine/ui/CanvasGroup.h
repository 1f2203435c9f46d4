#pragma once

#include "engine/scene/Component.h"

namespace fk {

/// Fades its object and everything below it as one.
class CanvasGroup final : public Component {
public:
    CanvasGroup() { canvasRole = CanvasRole::group; }

    float alpha = 1;
    /// Off, the pointer goes through all of it. The alpha has no say in that.
    bool blocksRaycasts = true;
};

} // namespace fk
