/*
 * Turns a level's weighted enemy pools into shuffled decks and finds the boss of a wave. Regular
 * enemies and blobbers of a tier come from the same pool but are dealt into separate decks.
 */
#include "game/data/LevelData.h"

#include "engine/core/Random.h"
#include "game/data/BattleActorData.h"

namespace fk {
namespace {

std::vector<const BattleActorData*> Shuffled(const std::vector<EnemyWaveInfo>& pool, bool blobbers, Random& random) {
    std::vector<const BattleActorData*> enemies;
    for (const EnemyWaveInfo& entry : pool) {
        // Each entry needs an enemy, even at weight 0, since it is read first. The weight test
        // also keeps a negative value from becoming a huge unsigned count in `insert`. Weights of
        // 3 and 1 give a deck of four.
        if (entry.enemyData->blobber == blobbers && entry.rarityValue > 0)
            enemies.insert(enemies.end(), entry.rarityValue, entry.enemyData);
    }
    random.Shuffle(enemies);
    return enemies;
}

} // namespace

const BattleActorData* WaveData::HasBoss() const {
    for (const SpawnData& spawn : spawns) {
        for (const BattleActorData* enemy : spawn.enemies) {
            if (enemy->isBoss)
                return enemy;
        }
    }
    return nullptr;
}

Color EnemyWaveInfo::GetBarColor(float weight) {
    // Weights from 1 to 10 spread over 0 to 1, and those outside are clamped: 5.5 gives 0.5.
    const float t = Clamp01((weight - 1) / 9);
    return {1 - t, 0.4f * t, 255 * t, 1};
}

const std::vector<EnemyWaveInfo>& LevelData::PoolOfTier(int tier) const {
    switch (tier) {
    case 1: return enemiesTier2;
    case 2: return enemiesTier3;
    default: return enemiesTier1;
    }
}

std::vector<const BattleActorData*> LevelData::GetShuffledRegularWaveEnemies(int tier, Random& random) const {
    return Shuffled(PoolOfTier(tier), /*blobbers=*/false, random);
}

std::vector<const BattleActorData*> LevelData::GetShuffledBlobEnemies(int tier, Random& random) const {
    return Shuffled(PoolOfTier(tier), /*blobbers=*/true, random);
}

} // namespace fk
