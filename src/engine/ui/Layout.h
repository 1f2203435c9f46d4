#pragma once

#include "engine/scene/ActiveSet.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace fk {

/// Sizes its own rectangle or places its children, once a frame before drawing, the innermost first.
class Layout : public Component {
public:
    virtual void Arrange() = 0;

private:
    void OnEnable() final { membership.Join(*this); }
    void OnDisable() final { membership.Leave(); }

    ActiveSet<Layout> membership;
};

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Padding All(float amount) { return {amount, amount, amount, amount}; }
};

/// A new element that fills its parent, less the margins.
GameObject& CreateStretched(GameObject& parent, std::string name, Padding margins = {});

/// Places the active children of its object, in order. It leaves their sizes and anchors alone and ignores their
/// scale, so a punch moves no neighbour and a child anchored to both sides of a column spans it.
class LayoutGroup : public Layout {
public:
    Padding padding;
    /// Where the children sit in the room there is, from (0, 0) at the lower left to (1, 1).
    Vec2 alignment{0.5f};
    /// Whether the rectangle takes the height of its content.
    bool fitHeight = false;

protected:
    std::vector<RectTransform*> Members() const;
    /// Fits the rectangle to content of that size, and says where in it the content goes.
    Rect MakeRoom(Vec2 contentSize);
};

enum class Axis { Horizontal, Vertical };

/// Which part of a vector lies along the axis.
constexpr int AxisIndex(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

/// A row from left to right, or a column from the top down.
class LinearLayout final : public LayoutGroup {
public:
    explicit LinearLayout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

    Axis axis;
    float spacing;

    void Arrange() override;
};

/// Rows of equal cells, filled from the upper left, with a child centred in each.
class GridLayout final : public LayoutGroup {
public:
    int columns = 1;
    Vec2 cellSize{100};
    Vec2 spacing{0};

    void Arrange() override;
};

namespace ui {

/// Brings every layout up to date. The engine calls it each frame; call it to measure what has just changed.
void UpdateLayout();

} // namespace ui
} // namespace fk
