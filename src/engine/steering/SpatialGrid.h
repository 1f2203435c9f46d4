#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace fk {

/// Sorts points into square cells, row by row, so that those near a place form a few runs of one list.
class SpatialGrid {
public:
    /// The cells grow when the points are spread thin, so memory depends on their number alone.
    void Build(std::span<const Vec2> points);

    /// The points' indices, cell by cell.
    std::span<const int> Order() const { return order; }

    /// Visits the places in `Order` of every point within `range` of the centre, and of some beyond, as runs from
    /// `begin` up to `end` in that order.
    template <class Visitor>
    void ForEachRunNear(Vec2 center, float range, const Visitor& visitor) const {
        const Vec2i low = CellOf(center - range);
        const Vec2i high = CellOf(center + range);
        for (int row = low.y; row <= high.y; ++row)
            visitor(starts[IndexOf({low.x, row})], starts[IndexOf({high.x, row}) + 1]);
    }

private:
    // In this order, min and max take what is not a number to 0.
    Vec2i CellOf(Vec2 point) const {
        const Vec2 cell = (point - origin) * cellsPerUnit;
        return {std::min(std::max(0.0f, cell.x), lastCell.x), std::min(std::max(0.0f, cell.y), lastCell.y)};
    }

    int IndexOf(Vec2i cell) const { return cell.y * columns + cell.x; }

    Vec2 origin{0};
    Vec2 lastCell{0};
    float cellsPerUnit = 1;
    int columns = 1;
    /// Where each cell's run begins in `order`, and then the end of the last.
    std::vector<int> starts;
    std::vector<int> order;
};

} // namespace fk
