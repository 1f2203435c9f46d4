#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "game/data/LevelData.h"

#include <vector>

namespace fk {

/// The campaign: its levels in play order, the pay and pace of waves, and the knobs of the level generator.
struct LevelsSettings {
    /// By level index / 100. The three difficulty curves do not reach the enemies' stats.
    Curve curveEnemiesHealthOverMeta;
    /// In percent, by level index.
    Curve curveEnemiesDamageOverMeta;
    /// By wave index / `wavesMaxForCurves`.
    Curve curveEnemiesHealthOverLevel;
    /// Taken in turn, one for each boss level.
    std::vector<const BattleActorData*> bosses;
    int bossEveryXLevel = 0;
    /// The boss's wave, as a share of the level's wave count.
    float waveThatHasBossInLevelPercent = 0.75f;
    Vec2 timeBetweenSpawnsMinMax{0};
    std::vector<MapTemplate> listMaps;
    int changeMapEveryXLevel = 3;
    std::vector<LevelData> levels;
    int waveCompletionBonus = 0;
    /// A share of `waveCompletionBonus`, by wave index / `wavesMaxForCurves`.
    Curve waveCompletionBonusCurve;
    int interestPercentageBonus = 0;
    int baseMaxWeight = 0;
    /// The level index that maps to 1 on the level curves.
    int levelMaxForCurves = 0;
    /// The wave index that maps to 1 on the wave curves.
    int wavesMaxForCurves = 0;
    /// The growth of the budget over `baseMaxWeight`, by level.
    Curve maxWeigthCurve;
    /// A share of the budget, by wave.
    Curve curveWeigthPerWave;
    Curve curveMaxWaves;
    /// The percentages of `wavesMaxForCurves` that draw from the first and the second pool.
    int ratioTier1 = 30;
    int ratioTier2 = 30;
    /// What each group of a wave of several gets on top, as a share of the wave's weight.
    float bonusWeigthPerSpawn = 0.1f;
    /// In percent.
    float blobChance = 30;

    int GetLevelsCount() const { return static_cast<int>(levels.size()); }
    /// The coins for clearing a wave, the skill wheel's bonus included.
    int GetWaveReward(int waveIndex) const;
    int GetWaveTier(int waveIndex) const;
    /// How many waves the generator gives a level.
    int GetWaveCount(int levelIndex) const;
    float GetEnemyHPBonusForCurrentLevel() const;
    /// For the wave in play.
    float GetEnemyHPBonus() const;
    float GetEnemyDamageBonus() const;

    /// Rewrites the waves of every level. The game never calls it; it takes settings that passed the loader's checks.
    void GenerateLevels(Random& random);
};

} // namespace fk
