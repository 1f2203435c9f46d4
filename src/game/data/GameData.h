#pragma once

#include "game/data/BattleActorData.h"
#include "game/data/ColorScheme.h"
#include "game/data/EconomyData.h"
#include "game/data/GameSettings.h"
#include "game/data/ItemData.h"
#include "game/data/SoundData.h"

#include <deque>
#include <string>
#include <string_view>

namespace fk {

/// Owns every definition. They point at one another and the game points at them, so it neither copies nor moves, and
/// adding a unit or a brick leaves the others where they are. The game sees it as const; tools and tests may edit it.
class GameData {
public:
    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    GameSettings settings;
    ColorScheme colors;
    EconomyGlobalConfig economy;
    SoundLists sounds;
    std::deque<BattleActorData> units;
    std::deque<ItemData> items;

    BattleActorData& AddUnit(std::string id);
    /// A brick of one cell.
    ItemData& AddItem(std::string id);

    // Null for an unknown id.
    const BattleActorData* FindUnit(std::string_view id) const;
    const ItemData* FindItem(std::string_view id) const;

    // For editing. They throw for an unknown id.
    BattleActorData& Unit(std::string_view id);
    ItemData& Item(std::string_view id);
};

} // namespace fk
