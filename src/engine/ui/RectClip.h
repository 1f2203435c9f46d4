#pragma once

#include "engine/scene/Component.h"

namespace fk {

/// Hides what its object and those below it show outside its rectangle, and keeps the pointer from hitting it there.
/// For upright rectangles on overlay canvases.
class RectClip final : public Component {
public:
    RectClip() { canvasRole = CanvasRole::clip; }
};

} // namespace fk
