#pragma once

#include "game/data/CurrencyType.h"

#include <vector>

namespace fk {

struct ItemData;

/// What one level of the progress track hands out.
struct ProgressTrackReward {
    enum class RewardType { Item, Currency, None };

    RewardType rewardType = RewardType::Item;
    const ItemData* item = nullptr;
    CurrencyType currency = CurrencyType::Soft;
    int currencyQuantity = 0;
};

/// The costs and rewards of the progress track.
struct ProgressTrackData {
    int experiencePerLevelBase = 50;
    int experiencePerLevelAdvanced = 150;
    /// The first level that costs the advanced amount.
    int experiencePerLevelThreshold = 10;
    /// Entry i is the reward of level i + 1.
    std::vector<ProgressTrackReward> levelUnlocks;
    /// The chapter, counted from 1, at which the track opens.
    int unlockAtLevel = 3;
    int xpPerWave = 5;
    int xpIncreasePerWave = 5;
    int showPreviousLevelCount = 3;
    int showNextLevelCont = 3;

    int GetUnlockChapter() const { return unlockAtLevel; }
    int GetExperienceGainPerWave() const { return xpPerWave; }
    int GetExperienceIncreasePerWave() const { return xpIncreasePerWave; }
    int GetShowPreviousLevelCount() const { return showPreviousLevelCount; }
    /// The screen shows as many rows ahead as behind.
    int GetShowNextLevelCount() const { return showPreviousLevelCount; }

    int GetExperienceForLevel(int levelToReach) const {
        if (levelToReach < 0)
            return 0;
        return levelToReach < experiencePerLevelThreshold ? experiencePerLevelBase : experiencePerLevelAdvanced;
    }
};

} // namespace fk
