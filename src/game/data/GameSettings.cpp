/*
 * Answers two questions from the tuning tables: how much a rarity weighs at a point in a level,
 * and which brick summons a unit.
 */
#include "game/data/GameSettings.h"

#include <algorithm>

namespace fk {

float BricksSettings::GetRaritySpawnPercent(BrickRarity rarity, float progress) const {
    const auto entry = std::ranges::find(raritiesData, rarity, &BrickRarityData::rarity);
    if (entry == raritiesData.end())
        return 0;
    // A straight line between both weights: from 60 to 20, a progress of 0.5 gives 40. Progress
    // beyond 1 stays at 20.
    return entry->startProbaPercent + (entry->endProbaPercent - entry->startProbaPercent) * Clamp01(progress);
}

std::optional<std::string> GameSettings::GetTrackIDFromSummon(const BattleActorData* unit) const {
    const auto summons = [unit](const ItemData* item) {
        // Null items are passed over before anything is read from them.
        return item && item->SummonsUnit() && item->UnitToSummon == unit;
    };
    // Start bricks are searched before rewards, so they win when both summon the unit.
    for (const ItemData* item : bricksSettings.availableItemsAtStart) {
        if (summons(item))
            return item->id;
    }
    for (const ProgressTrackReward& reward : progressTrackData.levelUnlocks) {
        if (summons(reward.item))
            return reward.item->id;
    }
    return std::nullopt;
}

} // namespace fk
