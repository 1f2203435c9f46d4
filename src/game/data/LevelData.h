#pragma once

#include "engine/core/Color.h"
#include "game/data/TemplateCatalog.h"

#include <string>
#include <vector>

namespace fk {

class Random;
struct BattleActorData;

/// A group of enemies within a wave.
struct SpawnData {
    /// The group arrives all at once, in formation, and not one by one.
    bool blob = false;
    /// The power that the generator aimed at.
    int spawnWeigth = 0;
    std::vector<const BattleActorData*> enemies;
};

/// One wave: its groups, in the order they arrive.
struct WaveData {
    /// The enemy pool that the generator drew from: 0, 1 or 2.
    int tier = 0;
    std::vector<SpawnData> spawns;

    /// The first boss of the wave; null when it has none.
    const BattleActorData* HasBoss() const;
};

/// An entry of an enemy pool.
struct EnemyWaveInfo {
    const BattleActorData* enemyData = nullptr;
    /// How many times the enemy enters the shuffled pool.
    int rarityValue = 0;

    /// The colour in which an editor would show an entry of that weight.
    static Color GetBarColor(float weight);
};

/// One level: a name and enemy pools, which are authored, and the waves that the generator makes of them.
struct LevelData {
    int ID = 0;
    std::string levelName = "Corvel road";
    /// The difficulty budget.
    int weigthMax = 0;
    std::vector<WaveData> waves;
    std::vector<EnemyWaveInfo> enemiesTier1;
    std::vector<EnemyWaveInfo> enemiesTier2;
    std::vector<EnemyWaveInfo> enemiesTier3;
    MapTemplate mapPrefab;

    int maxWave() const { return static_cast<int>(waves.size()) - 1; }
    /// Tiers count from 0; an unknown one gives the first pool.
    const std::vector<EnemyWaveInfo>& PoolOfTier(int tier) const;
    std::vector<const BattleActorData*> GetShuffledRegularWaveEnemies(int tier, Random& random) const;
    std::vector<const BattleActorData*> GetShuffledBlobEnemies(int tier, Random& random) const;
};

} // namespace fk
