#include "game/combat/UnitGrid.h"

#include "game/combat/units/BattleActor.h"

#include <numeric>

namespace fk {

void UnitGrid::Build(const std::vector<Ref<BattleActor>>& side, const std::vector<Standing>& standings) {
    constexpr float smallestCell = 1;
    const int count = static_cast<int>(standings.size());
    loose.clear();
    largestRadius = 0;
    // A unit's collision centre is its root, so one place serves the searches by either.
    unsorted.resize(standings.size());
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (int index = 0; index < count; ++index) {
        side[index]->placeInGrid = index;
        const Vec3 position = standings[index].place->Position();
        unsorted[index] = {.position = position, .radius = standings[index].radius, .index = index};
        largestRadius = std::max(largestRadius, standings[index].radius);
        low = glm::min(low, Vec2(position));
        high = glm::max(high, Vec2(position));
    }

    // The cells grow when the units are spread thin, so memory depends on their number alone.
    const int longestSide = 2 + 2 * static_cast<int>(std::sqrt(count));
    const Vec2 extent = high - low;
    origin = count == 0 ? Vec2(0) : low;
    cellSize = std::max(
        {smallestCell, extent.x / static_cast<float>(longestSide), extent.y / static_cast<float>(longestSide)});
    cellsPerUnit = 1 / cellSize;
    // At most `longestSide` columns and rows, and none beyond the farthest unit.
    columns = longestSide;
    rows = longestSide;
    const Vec2i last = count == 0 ? Vec2i(0) : CellOf(high);
    columns = last.x + 1;
    rows = last.y + 1;

    starts.assign(static_cast<std::size_t>(columns * rows + 1), 0);
    cells.resize(standings.size());
    for (int index = 0; index < count; ++index) {
        const Vec2i cell = CellOf(unsorted[index].position);
        cells[index] = cell.y * columns + cell.x;
        ++starts[cells[index]];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    // Each cell fills from its end, which leaves its entry at its start, and keeps the list's order within it.
    places.resize(standings.size());
    placeOf.resize(standings.size());
    for (int index = count - 1; index >= 0; --index) {
        const int at = --starts[cells[index]];
        places[at] = unsorted[index];
        placeOf[index] = at;
    }
}

void UnitGrid::Move(const BattleActor& unit) {
    const int at = placeOf[unit.placeInGrid];
    Place& place = places[at];
    const Vec3 now = unit.transform().Position();
    if (!place.loose && CellOf(now) != CellOf(place.position)) {
        place.loose = true;
        loose.push_back(at);
    }
    place.position = now;
}

void UnitGrid::Join(BattleActor& unit, int index) {
    unit.placeInGrid = static_cast<int>(placeOf.size());
    placeOf.push_back(static_cast<int>(places.size()));
    loose.push_back(static_cast<int>(places.size()));
    places.push_back(
        {.position = unit.transform().Position(), .radius = unit.GetRadius(), .index = index, .loose = true});
}

void UnitGrid::Leave(int index) {
    for (Place& place : places) {
        if (place.index == index)
            place.index = -1;
        else if (place.index > index)
            --place.index;
    }
}

} // namespace fk
