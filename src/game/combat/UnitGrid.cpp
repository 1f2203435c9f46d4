#include "game/combat/UnitGrid.h"

#include "game/combat/units/BattleActor.h"

namespace fk {

void UnitGrid::Build(const std::vector<Ref<BattleActor>>& side) {
    places.clear();
    loose.clear();
    largestRadius = 0;
    // A unit's collision centre is its root, so one place serves the searches by either.
    for (int index = 0; const Ref<BattleActor>& unit : side) {
        places.emplace_back(unit->transform().Position());
        largestRadius = std::max(largestRadius, unit->GetRadius());
        unit->placeInGrid = index++;
    }
    grid.Build(places);
    order.assign(grid.Order().begin(), grid.Order().end());
}

} // namespace fk
