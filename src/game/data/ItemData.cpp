/*
 * Answers questions about a brick's shape and action from its cell list and action type. Width,
 * height and the two fret queries share one pair of helpers that take the axis as an argument, so
 * the directions cannot drift apart. A fret query turns a fraction of the brick's extent into one
 * row or column, then collects the cells on it.
 */
#include "game/data/ItemData.h"

#include "game/core/Lists.h"

#include <algorithm>
#include <iterator>

namespace fk {
namespace {

/// A component of a cell: `cell[alongX]`.
using Axis = int;
constexpr Axis alongX = 0;
constexpr Axis alongY = 1;

// Both bounds start at 0, so the origin counts even if the list lacks it: cells at x = 1 and 2
// give 3, and no cells give 1.
int Extent(const ItemData& item, Axis axis) {
    int low = 0;
    int high = 0;
    for (const Vec2i cell : item.SlotsTakenPositions) {
        low = std::min(low, cell[axis]);
        high = std::max(high, cell[axis]);
    }
    return high - low + 1;
}

int CrossedCells(const ItemData& item, Axis axis, float fretPosition, std::vector<Vec2i>& crossed) {
    // Kept as a float so that `extent / 2` keeps its half. With cells at x = 0, 1 and 2 and a fret
    // at 0.5, the sum is 1.5 + 1 - 1.5, which is column 1.
    const float extent = Extent(item, axis);
    const int line = RoundToInt(extent * fretPosition + item.GetItemCenterOffset()[axis] - extent / 2);
    crossed.clear();
    std::ranges::copy_if(item.SlotsTakenPositions, std::back_inserter(crossed),
                         [&](Vec2i cell) { return cell[axis] == line; });
    return static_cast<int>(crossed.size());
}

} // namespace

Vec2 CenterOf(const std::vector<Vec2i>& cells) {
    Vec2 sum{0};
    for (const Vec2i cell : cells)
        sum += Vec2(cell);
    return cells.empty() ? sum : sum / static_cast<float>(cells.size());
}

void ItemData::AddOriginCell() {
    constexpr Vec2i origin{0, 0};
    if (!Contains(SlotsTakenPositions, origin))
        SlotsTakenPositions.push_back(origin);
}

std::string ItemData::GetMainStatName() const {
    switch (actionType) {
    case ItemActionType::Projectile: return "damage";
    case ItemActionType::Currency: return "coin";
    case ItemActionType::Heal: return "heal";
    default: return "effect";
    }
}

bool ItemData::canBeUpgradedWithXPUpgrade() const {
    return std::ranges::count(XPUpgradeableTypes, actionType) > 0;
}

bool ItemData::SummonsUnit() const {
    return actionType == ItemActionType::Summon || actionType == ItemActionType::SummonObject;
}

int ItemData::GetItemWidth() const {
    return Extent(*this, alongX);
}

int ItemData::GetItemHeight() const {
    return Extent(*this, alongY);
}

Vec2 ItemData::GetItemCenterOffset() const {
    return CenterOf(SlotsTakenPositions);
}

// A vertical fret's position is a fraction of the height, so it fixes y; the cells sharing that y
// make up the width there.
int ItemData::GetItemWidthAtPosition(float fretPosition, std::vector<Vec2i>& slotsCrossedByFret) const {
    return CrossedCells(*this, alongY, fretPosition, slotsCrossedByFret);
}

int ItemData::GetItemHeightAtPosition(float fretPosition, std::vector<Vec2i>& slotsCrossedByFret) const {
    return CrossedCells(*this, alongX, fretPosition, slotsCrossedByFret);
}

} // namespace fk
