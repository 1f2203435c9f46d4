#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace fk {

/// Lets the player slide `content` behind this object's rectangle, along one axis: it follows a drag, coasts, springs
/// back from beyond its ends and, when vertical, obeys the wheel. All of that runs on real time.
///
/// Code and tweens may move the content as they like. That stops its own motion, and goes no further than the ends.
/// Content shorter than the view rests at the top or the left, whatever its anchors.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    Axis axis;
    /// A child of this object.
    Ref<RectTransform> content;
    bool inertia = true;

    /// 0 shows the content's left or lower end, 1 its right or upper end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

private:
    /// The content's local positions at the normalised positions 0 and 1.
    struct Travel {
        float atZero;
        float atOne;

        float Clamp(float position) const { return std::clamp(position, atOne, atZero); }
    };

    void OnEnable() override;
    void LateUpdate() override;

    bool WantsDrag(Vec2 movement) const override;
    bool IsInMotion() const override;
    void OnGrab() override { velocity = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnWheel(float notches) override;

    int Index() const { return AxisIndex(axis); }
    Travel Ends() const;
    float Position() const { return content->LocalPosition()[Index()]; }
    float Along(Vec2 screenPoint) const;
    void Place(float position);
    /// Places the content as a move of the view's own.
    void MoveTo(float position);
    void Grip(float pointer);
    bool WasMovedByCode() const { return std::abs(Position() - lastPosition) > 0.01f; }
    void Coast(float seconds);

    /// Where this left the content, which tells its own moves from those of others.
    float lastPosition = 0;
    float velocity = 0;
    bool dragging = false;
    /// From the pointer to where the content would be if its ends did not resist.
    float gripOffset = 0;
    float lastPointer = 0;
};

/// Makes `view` a scroll view that clips and takes the pointer all over. Its new content starts at the top, as wide as
/// the view, or at the left, as high as the view; give that a length, or a layout group that fits it.
ScrollView& MakeScrollView(GameObject& view, Axis axis = Axis::Vertical);

} // namespace fk
