#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace fk {

/// The transform of an interface element: a rectangle hung from two anchors in its parent's rectangle. Anchors and
/// pivot are fractions, from (0, 0) at the lower left to (1, 1). The local position is that of the pivot, and setting
/// it moves the anchored position with it.
class RectTransform final : public Transform {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    /// What the size adds to the span between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition.x, y}); }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return size; }
    // These give the rectangle that very size, keeping its anchors.
    void SetSize(Vec2 wanted);
    void SetWidth(float width);
    void SetHeight(float height);

    /// The rectangle around the pivot.
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// Clockwise from the lower left.
    std::array<Vec3, 4> WorldCorners() const;
    /// Null when the parent is no interface element.
    RectTransform* ParentRect() const { return parentRect; }

private:
    void OnMoved() override;
    void OnAttached(bool keepWorld) override;

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Arrange();

    RectTransform* parentRect = nullptr;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Vec2 size{100};
};

/// Throws for an object that is no interface element.
RectTransform& RectOf(const GameObject& object);

inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.gameObject());
}

} // namespace fk
