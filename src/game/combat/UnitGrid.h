#pragma once

#include "engine/core/Ref.h"
#include "engine/steering/SpatialGrid.h"

#include <algorithm>
#include <vector>

namespace fk {

class BattleActor;

/// One side's units sorted into cells by where they stood when it was built, so that a search near a place looks at
/// a few units instead of all. It answers in the order of the side's list, which is what decides the ties.
class UnitGrid {
public:
    /// From the units' places now. The grid is only right while none of them moves and the list stays as it was.
    void Build(const std::vector<Ref<BattleActor>>& side);

    /// Visits, in the list's order, the place in the list of every unit that may stand within `range` of the centre
    /// (its own radius left out), and of some beyond. A visitor that returns true stops the walk.
    template <class Visitor>
    void ForEachNear(Vec2 center, float range, const Visitor& visitor) const {
        found.clear();
        grid.ForEachNear(center, range + largestRadius + slack, [&](int place) { found.push_back(order[place]); });
        std::ranges::sort(found);
        for (const int index : found)
            if (visitor(index))
                return;
    }

private:
    /// Covers the rounding of a distance taken in another way than the grid's.
    static constexpr float slack = 0.01f;

    SpatialGrid grid;
    std::vector<Vec2> places;
    float largestRadius = 0;
    /// The grid's order, kept here since a visit reads it many times.
    std::vector<int> order;
    mutable std::vector<int> found;
};

} // namespace fk
