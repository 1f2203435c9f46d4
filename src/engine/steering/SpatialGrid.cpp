/*
 * Sorts point indices by grid cell with a counting sort: it counts each cell's points, sums the
 * counts, then places the indices, so that each cell owns one run of a single list.
 */
#include "engine/steering/SpatialGrid.h"

#include <limits>
#include <numeric>

namespace fk {

void SpatialGrid::Build(std::span<const Vec2> points) {
    constexpr float smallestCell = 1;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    const int longestSide = 2 + 2 * static_cast<int>(std::sqrt(points.size()));
    const Vec2 extent = high - low;
    origin = low;
    cellsPerUnit = 1 / std::max({smallestCell, extent.x / longestSide, extent.y / longestSide});
    lastCell = Vec2(longestSide - 1);
    // CellOf clamps to lastCell, so the widest bound has to stand there while the far corner's
    // cell is found.
    lastCell = CellOf(high);
    columns = static_cast<int>(lastCell.x) + 1;

    starts.reserve(longestSide * longestSide + 1);
    // The additional last entry sums to the number of points, which ends the last run.
    starts.assign(IndexOf(lastCell) + 2, 0);
    for (const Vec2 point : points)
        ++starts[IndexOf(CellOf(point))];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());

    // Each cell fills from its end, which leaves its entry at its start.
    order.resize(points.size());
    for (int index = static_cast<int>(points.size()) - 1; index >= 0; --index)
        order[--starts[IndexOf(CellOf(points[index]))]] = index;
}

} // namespace fk
