#pragma once

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"

namespace fk {

/// Back to front. `Effects` lies over the board, since volleys set out from bricks. `Overlay` is for canvases that are
/// laid out on the screen and not in the world.
enum class SortingLayer { Background, Default, Battle, Sequencer, Effects, HeldItems, Overlay };

/// A place in the drawing order. On one layer and order, what stands lower in the world draws in front; inside a group
/// and on the overlay, what was made later does.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

/// Makes everything drawn on and below its object sort as one thing. The members' own sorting orders them within it.
class SortingGroup final : public Component {
public:
    Sorting sorting;

    explicit SortingGroup(Sorting sorting = {}) : sorting(sorting) {}

    /// The nearest enabled group on or above the object, or null.
    static SortingGroup* Around(const GameObject* object);
    /// Has everything drawn on and below the object look for its group again, as a group there or above it, or its
    /// place in the tree, has changed.
    static void Regroup(const GameObject& object);

private:
    friend class ScenePainter;

    void OnEnable() override;
    void OnDisable() override;

    /// `Around` the parent, kept from one frame to the next.
    SortingGroup* Outer();

    ActiveSet<SortingGroup> membership;
    int paintIndex = 0;
    SortingGroup* outer = nullptr;
    bool outerKnown = false;
};

} // namespace fk
