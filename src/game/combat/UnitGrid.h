#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace fk {

class BattleActor;
class Transform;

/// What a search reads of a unit before it looks at the unit itself, kept beside the side's list in its order.
struct Standing {
    const Transform* place = nullptr;
    float radius = 0;
};

/// One side's units sorted into cells by where they stood when it was built, so that a search near a place looks at
/// a few units instead of all. Each cell holds a copy of what a search first tests of its units, side by side, so
/// that those out of reach cost no visit. It answers in the order of the side's list, which is what decides the ties.
/// A unit that moves keeps its cell while it stays inside it; one that leaves its cell, and one that joins the side,
/// is looked at by every search.
class UnitGrid {
public:
    /// From the units' places now. It stays right while every move and every change to the list is told to it.
    void Build(const std::vector<Ref<BattleActor>>& side, const std::vector<Standing>& standings);
    /// The unit has moved, and stands where it is now.
    void Move(const BattleActor& unit);
    /// The unit has joined the end of the list.
    void Join(BattleActor& unit, int index);
    /// The unit at this place in the list has left it, and those after it have moved up one.
    void Leave(int index);
    int LooseCount() const { return static_cast<int>(loose.size()); }

    /// Visits, in the list's order, every unit that may stand within `range` of the centre (its own radius left out),
    /// and some just beyond, and tells the visitor its place in the list, where it stands and how wide it is. A
    /// visitor that returns true stops the walk.
    template <class Visitor>
    void ForEachStandingNear(Vec2 center, float range, const Visitor& visitor) const {
        found.clear();
        const auto take = [&](const Place& place) {
            const Vec2 gap = Vec2(place.position) - center;
            const float reach = range + place.radius + slack;
            if (place.index >= 0 && glm::dot(gap, gap) <= reach * reach)
                found.push_back(&place);
        };
        for (const int place : loose)
            take(places[place]);
        ForEachCellNear(center, range + largestRadius + slack, [&](const Place& place) {
            if (!place.loose)
                take(place);
        });
        std::ranges::sort(found, {}, [](const Place* place) { return place->index; });
        for (const Place* place : found)
            if (visitor(place->index, place->position, place->radius))
                return;
    }

    /// The place in the list of the unit closest to `from`, the earlier of two as close, among those that `accept`
    /// takes; -1 when none.
    template <class Accept>
    int Closest(Vec3 from, const Accept& accept) const {
        // Nobody yet: one whose distance is too large to reckon only ties with the start, and the scan through the
        // list takes nobody there either.
        int best = -1;
        float least = std::numeric_limits<float>::infinity();
        const auto consider = [&](const Place& place) {
            const Vec3 gap = place.position - from;
            const float distance = glm::dot(gap, gap);
            if (place.index >= 0 && (distance < least || (distance == least && place.index < best)) &&
                accept(place.index)) {
                best = place.index;
                least = distance;
            }
        };
        for (const int place : loose)
            consider(places[place]);
        // Ring after ring of cells round the one of `from`, until none further out can hold anyone as close.
        const Vec2i center = CellOf(from);
        for (int ring = 0;; ++ring) {
            const bool beyondAll =
                center.x - ring < 0 && center.y - ring < 0 && center.x + ring >= columns && center.y + ring >= rows;
            if (beyondAll || (ring > 0 && static_cast<float>(ring - 1) * cellSize - slack > std::sqrt(least)))
                break;
            ForEachCellInRing(center, ring, [&](const Place& place) {
                if (!place.loose)
                    consider(place);
            });
        }
        return best;
    }

private:
    /// Covers the rounding of a distance that a search takes in its own way.
    static constexpr float slack = 0.01f;

    struct Place {
        Vec3 position{0};
        float radius = 0;
        /// In the side's list; -1 once the unit has left it.
        int index = -1;
        /// It is not in the cell where it stands, and so is looked at by every search.
        bool loose = false;
    };

    // In this order, min and max take what is not a number to 0.
    Vec2i CellOf(Vec2 point) const {
        const Vec2 cell = (point - origin) * cellsPerUnit;
        return {static_cast<int>(std::min(std::max(0.0f, cell.x), static_cast<float>(columns - 1))),
                static_cast<int>(std::min(std::max(0.0f, cell.y), static_cast<float>(rows - 1)))};
    }

    template <class Visitor>
    void ForEachInRun(int row, int low, int high, const Visitor& visitor) const {
        const int end = starts[row * columns + high + 1];
        for (int place = starts[row * columns + low]; place < end; ++place)
            visitor(places[place]);
    }

    template <class Visitor>
    void ForEachCellNear(Vec2 center, float range, const Visitor& visitor) const {
        const Vec2i low = CellOf(center - range);
        const Vec2i high = CellOf(center + range);
        for (int row = low.y; row <= high.y; ++row)
            ForEachInRun(row, low.x, high.x, visitor);
    }

    /// The cells `ring` steps away from the centre's across or down, whichever is more.
    template <class Visitor>
    void ForEachCellInRing(Vec2i center, int ring, const Visitor& visitor) const {
        const int low = std::max(center.x - ring, 0);
        const int high = std::min(center.x + ring, columns - 1);
        for (int row = std::max(center.y - ring, 0); row <= std::min(center.y + ring, rows - 1); ++row) {
            if (row == center.y - ring || row == center.y + ring) {
                ForEachInRun(row, low, high, visitor);
                continue;
            }
            if (center.x - ring >= 0)
                ForEachInRun(row, center.x - ring, center.x - ring, visitor);
            if (ring > 0 && center.x + ring < columns)
                ForEachInRun(row, center.x + ring, center.x + ring, visitor);
        }
    }

    Vec2 origin{0};
    float cellSize = 1;
    float cellsPerUnit = 1;
    int columns = 1;
    int rows = 1;
    float largestRadius = 0;
    /// Cell by cell, and then those who joined the list since it was built.
    std::vector<Place> places;
    /// Where each cell's run begins in `places`, and then the end of the last.
    std::vector<int> starts;
    /// By the unit's `placeInGrid`, which is its place in the list when the grid was built.
    std::vector<int> placeOf;
    std::vector<int> loose;
    // Working room of `Build`.
    std::vector<Place> unsorted;
    std::vector<int> cells;
    mutable std::vector<const Place*> found;
};

} // namespace fk
