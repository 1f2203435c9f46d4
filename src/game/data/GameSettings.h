#pragma once

#include "engine/core/Color.h"
#include "game/data/ItemData.h"
#include "game/data/LevelsSettings.h"
#include "game/data/ProgressTrackData.h"
#include "game/data/StatSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace fk {

/// The tuning of status effects.
struct AlterationsSettings {
    float poisonBaseDamage = 2;
    int poisonTics = 5;
    /// For each tick and stack.
    float burnBaseDamage = 1;
    float burnBaseDuration = 4;
    float stunBaseDuration = 1.5f;
    /// A boosted unit does everything 1 + this times as fast.
    float boosterSpeedModification = 0.75f;
    Color cursedColor = Color::clear;
};

/// The bricks of the game and the loot odds.
struct BricksSettings {
    /// A rarity's weight before the first wave and at the last. Weights need not add up to 100.
    struct BrickRarityData {
        BrickRarity rarity = BrickRarity::Common;
        float startProbaPercent = 0;
        float endProbaPercent = 0;
    };

    std::vector<const ItemData*> availableItemsAtStart;
    std::vector<const ItemData*> allItemsForCheats;
    std::vector<BrickRarityData> raritiesData;

    /// `progress` runs from 0 to 1 over a level. A rarity without an entry weighs nothing.
    float GetRaritySpawnPercent(BrickRarity rarity, float progress) const;
};

using BrickRarityData = BricksSettings::BrickRarityData;

/// The root of the tuning: the other settings, and the scalars of the board and of combat.
struct GameSettings {
    LevelsSettings levelsSettings;
    StatSettings statSettings;
    AlterationsSettings alterationsSettings;
    ProgressTrackData progressTrackData;
    BricksSettings bricksSettings;
    /// In cells for each physics step.
    float PlayheadDefaultSpeed = 0.02f;
    float resellPriceMultiplier = 0.5f;
    float cameraMovementOnBattle = 8;
    int maxMergeLevel = 2;
    float chanceToGetExtraSlot = 0.3f;
    float chanceToGetDoubleExtraSlot = 0.5f;
    float critDamageMultiplier = 2;
    float critDamageMultiplierAOEs = 1.5f;
    int energyGainPerWave = 5;
    int energyIncreasePerWave = 1;
    int basePlayerHP = 50;

    /// The id of the first start or reward brick that summons the unit; nothing when none does.
    std::optional<std::string> GetTrackIDFromSummon(const BattleActorData* unit) const;
    int GetEnergyeGainPerWave() const { return energyGainPerWave; }
    int GetEnergyIncreasePerWave() const { return energyIncreasePerWave; }
};

} // namespace fk
