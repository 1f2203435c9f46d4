/*
 * Derives an element's size and local position from its parent's rectangle. Setters store one
 * input and call Arrange, which places the pivot, recomputes the size and, if that changed,
 * arranges the children in turn. Moves made from outside come back through OnMoved as a new
 * anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <fmt/core.h>

#include <stdexcept>
#include <typeinfo>

namespace fk {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Arrange();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    // The corners have moved in local space though the size has not, and the children hang from the corners.
    size = Vec2(-1);
    Arrange();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    Arrange();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Arrange();
}

void RectTransform::SetSize(Vec2 wanted) {
    SetSizeDelta(wanted - AnchorSpan());
}

void RectTransform::SetWidth(float width) {
    SetSizeDelta({width - AnchorSpan().x, sizeDelta.y});
}

void RectTransform::SetHeight(float height) {
    SetSizeDelta({sizeDelta.x, height - AnchorSpan().y});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = LocalRect();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::OnMoved() {
    anchoredPosition = Vec2(LocalPosition()) - AnchorPoint();
}

// The new parent is looked up first, since span and anchor point depend on it. With keepWorld the
// delta and offset are refitted to it; otherwise they stay, and the element takes a new place.
void RectTransform::OnAttached(bool keepWorld) {
    parentRect = dynamic_cast<RectTransform*>(Parent());
    if (keepWorld) {
        sizeDelta = size - AnchorSpan();
        OnMoved();
    }
    Arrange();
}

Vec2 RectTransform::AnchorSpan() const {
    return parentRect ? parentRect->size * (anchorMax - anchorMin) : Vec2(0);
}

Vec2 RectTransform::AnchorPoint() const {
    if (!parentRect)
        return Vec2(0);
    // For a parent 800 wide with pivot 0.5, anchors 0.25 and 0.75 and a pivot of 0 here give -400
    // + 800 * 0.25 = -200.
    return parentRect->LocalRect().min + parentRect->size * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Arrange() {
    Place({AnchorPoint() + anchoredPosition, LocalPosition().z});
    const Vec2 newSize = AnchorSpan() + sizeDelta;
    // Children depend on this size and pivot, not on the position, so a mere move ends here.
    if (newSize == size)
        return;
    size = newSize;
    for (const auto& child : gameObject().Children())
        if (auto* rect = dynamic_cast<RectTransform*>(&child->transform()))
            rect->Arrange();
}

RectTransform& RectOf(const GameObject& object) {
    // Every graphic asks on every frame, and comparing types is cheaper than a dynamic cast.
    Transform& transform = object.transform();
    // The exact comparison suffices because RectTransform is final.
    if (typeid(transform) != typeid(RectTransform))
        throw std::logic_error(fmt::format("\"{}\" is no interface element", object.name));
    return static_cast<RectTransform&>(transform);
}

} // namespace fk
