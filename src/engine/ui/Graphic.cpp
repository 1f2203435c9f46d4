#include "engine/ui/Graphic.h"

namespace fk {

bool Graphic::Covers(Vec2 screenPoint) const {
    // Every point falls on the pivot of what is scaled to nothing.
    const Vec3 scale = transform().WorldScale();
    if (std::abs(scale.x * scale.y) < 1e-6f)
        return false;
    const Rect area = rectTransform().LocalRect();
    const Vec2 local = transform().InverseTransformPoint({screenPoint, 0});
    return Rect{area.min - touchPadding, area.max + touchPadding}.Contains(local);
}

void MakeRaycastTarget(const GameObject& object) {
    if (auto* graphic = object.GetComponent<Graphic>())
        graphic->raycastTarget = true;
}

} // namespace fk
