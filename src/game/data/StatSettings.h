#pragma once

#include "game/data/UpgradeData.h"

#include <vector>

namespace fk {

/// Every upgrade, and the order in which the skill wheel sells them: a pattern that repeats, passing over each type
/// that has reached its cap. The steps bought are read from the save, and count as the nearest valid number.
struct StatSettings {
    std::vector<XPUpgradeData> xpUpgradeDatas;
    /// In-run level L needs this much times L + 1.
    int baseXpToLevelUp = 100;
    std::vector<MenuUpgradeData> AvailableMenuUpgrades;
    int UpgradePriceStepValue = 10;
    std::vector<UpgradeType> UpgradesPattern;
    /// What each track level adds to a minion's attack and life.
    float perLevelStatsMultiplier = 0.05f;

    /// The length of the wheel.
    int GetTotalMenuUpgrades() const;
    std::vector<UpgradeType> GetListOfAllMenuUpgrades() const;
    /// The steps bought, between 0 and the length of the wheel.
    int GetStepsBought() const;
    /// How many of the steps bought are of that type.
    int GetMenuUpgradesInstancesCount(UpgradeType type) const;
    float GetMenuUpgradeBonusValue(UpgradeType type) const;
    int GetCurrentMenuUpgratePrice() const;
    /// `None` once the wheel is complete.
    UpgradeType GetNextMenuUpgradeType() const;
    /// Logs and gives null for a type without a definition.
    const UpgradeData* GetUpgrade(UpgradeType type) const;

    /// Trims and completes the pattern. For editing tools; the game never calls it.
    void OnValidate();
};

} // namespace fk
