#pragma once

#include "game/data/CurrencyType.h"

#include <map>
#include <string>
#include <vector>

namespace fk {

struct Sprite;

/// How one currency looks, sounds and is saved.
struct Currency {
    CurrencyType type = CurrencyType::Soft;
    const Sprite* icon = nullptr;
    std::string fullName;
    std::string fullName_key;
    /// The key of its amount in the save.
    std::string playerPrefs;
    std::string soundWhenGained;
    /// Its name in rich-text sprite tags.
    std::string currencySpriteAtlasSpriteName;
};

/// Price units: a reroll costs its unit times its rank, an extra slot its unit times its cells.
struct CostsEconomyData {
    int rerollStartCost = 10;
    int rerollXPUpgradeStartCost = 10;
    int extraSlotCost = 30;
};

/// What the end of a level pays, and how many coins a flight may show.
struct LootsEconomyData {
    int maxParticleCurrencyIngame = 0;
    int maxParticleCurrencySoft = 0;
    int maxParticleCurrencyHard = 0;
    int endGameRewardsRVMultiplier = 0;
    int baseEndGameWinAmount = 30;
    float basePercentOfCurrencyIfLost = 0.75f;
    int bonusPerChapter = 5;

    /// For the level selected right now.
    int GetEndGameWinAmount() const;
    int GetEndGameLooseAmount(int lastWaveCompleted, int totalWaves) const;
};

/// The currencies and the economy tables. Only the first entry of each table list is used.
struct EconomyGlobalConfig {
    std::vector<LootsEconomyData> LootsEconomyDatas;
    std::vector<CostsEconomyData> CostsEconomyDatas;
    std::vector<Currency> currenciesSetup;
    /// The live amounts. Never authored: the economy rebuilds them from the save at each scene start.
    mutable std::map<CurrencyType, int> currenciesAmount;
};

} // namespace fk
