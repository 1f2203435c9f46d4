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
    /// From the units' places now. It stays right while the list stays as it was and every unit that moves is loosened.
    void Build(const std::vector<Ref<BattleActor>>& side);
    /// The unit at this place in the list has moved: searches look at it wherever they are.
    void Loosen(int index) { loose.push_back(index); }
    int LooseCount() const { return static_cast<int>(loose.size()); }

    /// Visits, in the list's order, the place in the list of every unit that may stand within `range` of the centre
    /// (its own radius left out), and of some beyond. A visitor that returns true stops the walk.
    template <class Visitor>
    void ForEachNear(Vec2 center, float range, const Visitor& visitor) const {
        found.assign(loose.begin(), loose.end());
        grid.ForEachNear(center, range + largestRadius + slack, [&](int place) { found.push_back(order[place]); });
        std::ranges::sort(found);
        const auto end = loose.empty() ? found.end() : std::unique(found.begin(), found.end());
        for (auto index = found.begin(); index != end; ++index)
            if (visitor(*index))
                return;
    }

private:
    /// Covers the rounding of a distance that a search takes in its own way.
    static constexpr float slack = 0.01f;

    SpatialGrid grid;
    std::vector<Vec2> places;
    float largestRadius = 0;
    /// The grid's order, kept here since a visit reads it many times.
    std::vector<int> order;
    std::vector<int> loose;
    mutable std::vector<int> found;
};

} // namespace fk
