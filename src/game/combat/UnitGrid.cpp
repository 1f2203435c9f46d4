#include "game/combat/UnitGrid.h"

#include "game/combat/units/BattleActor.h"

namespace fk {

void UnitGrid::Build(const std::vector<Ref<BattleActor>>& side) {
    places.clear();
    largestRadius = 0;
    for (const Ref<BattleActor>& unit : side) {
        places.emplace_back(unit->transform().Position());
        largestRadius = std::max(largestRadius, unit->GetRadius());
    }
    grid.Build(places);
    order.assign(grid.Order().begin(), grid.Order().end());
}

} // namespace fk
