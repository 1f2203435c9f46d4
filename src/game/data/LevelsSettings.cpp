/*
 * Generates the waves of each level from a difficulty budget and two shuffled decks of enemies.
 * For each level a new generator sets the budget and the map, then builds the waves in order,
 * because each wave takes its weight from the budget and its enemies from what earlier waves left
 * in the decks. A wave is split into groups, each either a blob of one kind or a file of mixed
 * regulars. All levels draw from the same random source, so their order affects the result.
 */
#include "game/data/LevelsSettings.h"

#include "engine/core/Random.h"
#include "game/data/BattleActorData.h"

#include <algorithm>

namespace fk {
namespace {

// The cast comes first because dividing two ints would drop the fraction: 3 of 4 gives 0.75.
float Ratio(int part, int whole) {
    return static_cast<float>(part) / whole;
}

/// Fills one level. Enemies are dealt from two shuffled decks, which are refilled only once empty, so what is left of
/// one tier's pool runs on into the next tier's waves.
class LevelGenerator {
public:
    LevelGenerator(const LevelsSettings& settings, LevelData& level, int levelIndex, Random& random)
        : settings(settings), level(level), levelIndex(levelIndex), random(random) {}

    void Run() {
        const float growth = settings.maxWeigthCurve.Evaluate(Ratio(levelIndex, settings.levelMaxForCurves));
        level.ID = levelIndex;
        // Must be set before any wave is made, since `MakeWave` reads it. A growth of 0.5 on a
        // base of 100 gives 150.
        level.weigthMax = FloorToInt((growth + 1) * settings.baseMaxWeight);
        // The maps come round in turn: with 3 levels per map and two maps, levels 0 to 2 get the
        // first, 3 to 5 the second, and 6 the first again.
        level.mapPrefab = settings.listMaps[levelIndex / settings.changeMapEveryXLevel % settings.listMaps.size()];

        const int waveCount = settings.GetWaveCount(levelIndex);
        // This is an index from 0: a share of 0.75 of 12 waves gives 9, the tenth wave.
        const int bossWave = RoundToInt(settings.waveThatHasBossInLevelPercent * waveCount);
        level.waves.clear();
        for (int waveIndex = 0; waveIndex < waveCount; ++waveIndex)
            level.waves.push_back(MakeWave(waveIndex, waveIndex == bossWave ? LevelBoss() : nullptr));
    }

private:
    const BattleActorData* LevelBoss() const {
        // Level 0 passes too. With a boss every 5 levels, levels 0, 5 and 10 take bosses 0, 1 and
        // 2, and the list wraps at its end.
        if (levelIndex % settings.bossEveryXLevel != 0)
            return nullptr;
        return settings.bosses[levelIndex / settings.bossEveryXLevel % settings.bosses.size()];
    }

    WaveData MakeWave(int waveIndex, const BattleActorData* boss) {
        constexpr int wavesPerExtraGroup = 3;
        // The divisor is one less than the setting, so with 20 waves index 19 reads the end of the
        // curve at 1.
        const float share = settings.curveWeigthPerWave.Evaluate(Ratio(waveIndex, settings.wavesMaxForCurves - 1));
        const int waveWeight = RoundToInt(share * level.weigthMax);
        // Waves 0 and 1 have one group, waves 2 to 4 two, and waves 5 to 7 three.
        const int groupCount = RoundToInt(Ratio(waveIndex, wavesPerExtraGroup)) + 1;
        const float bonus = groupCount > 1 ? waveWeight * settings.bonusWeigthPerSpawn : 0;
        // The bonus goes to each group, so a split wave exceeds its own weight: 60 over two groups
        // with a bonus of 0.1 gives 36 each, 72 in all.
        const int groupWeight = RoundToInt(Ratio(waveWeight, groupCount) + bonus);

        WaveData wave{.tier = settings.GetWaveTier(waveIndex)};
        RefillRegulars(wave.tier);
        if (blobbers.empty())
            blobbers = level.GetShuffledBlobEnemies(wave.tier, random);

        for (int group = 0; group < groupCount; ++group) {
            const BattleActorData* leader = group == 0 ? boss : nullptr;
            wave.spawns.push_back(PicksBlob(leader) ? MakeBlob(groupWeight) : MakeFile(groupWeight, wave.tier, leader));
        }
        return wave;
    }

    bool PicksBlob(const BattleActorData* boss) {
        if (blobbers.empty())
            return false;
        // The chance is rolled only when both decks hold enemies and no boss leads. Changing the
        // order of these tests would change how many random numbers are drawn, and so everything
        // generated after.
        return regulars.empty() || (!boss && settings.blobChance > random.Range(0, 100));
    }

    SpawnData MakeBlob(int weight) {
        SpawnData spawn{.blob = true, .spawnWeigth = weight};
        const BattleActorData* kind = blobbers.front();
        // The last enemy may overshoot: a weight of 10 with a power of 4 takes three. Power must
        // be positive or the loop would not end.
        for (float power = 0; power < weight; power += kind->GetPower()) {
            spawn.enemies.push_back(kind);
            // Each enemy placed uses up one copy from the deck, searched from the back. Once the
            // copies run out, the group still grows to its weight.
            const auto last = std::find(blobbers.rbegin(), blobbers.rend(), kind);
            if (last != blobbers.rend())
                blobbers.erase(std::prev(last.base()));
        }
        return spawn;
    }

    /// A group that comes in single file. A boss stands for half its weight, however strong it is.
    SpawnData MakeFile(int weight, int tier, const BattleActorData* boss) {
        SpawnData spawn{.spawnWeigth = weight};
        if (boss)
            spawn.enemies.push_back(boss);
        // With a weight of 40, a boss leaves 20 for regulars to fill. The step reads `back()`, the
        // enemy just added.
        for (float power = boss ? Ratio(weight, 2) : 0; power < weight; power += spawn.enemies.back()->GetPower()) {
            RefillRegulars(tier);
            // `at` throws if the deck is still empty after the refill, which means that the tier's
            // pool has no regular enemy to deal.
            spawn.enemies.push_back(regulars.at(0));
            regulars.erase(regulars.begin());
        }
        return spawn;
    }

    void RefillRegulars(int tier) {
        if (regulars.empty())
            regulars = level.GetShuffledRegularWaveEnemies(tier, random);
    }

    const LevelsSettings& settings;
    LevelData& level;
    int levelIndex;
    Random& random;
    std::vector<const BattleActorData*> regulars;
    std::vector<const BattleActorData*> blobbers;
};

} // namespace

int LevelsSettings::GetWaveTier(int waveIndex) const {
    // Multiplied first, so that a wave right on a boundary cannot be rounded below it.
    const float percent = waveIndex * 100.0f / wavesMaxForCurves;
    if (percent < ratioTier1)
        return 0;
    return percent < ratioTier1 + ratioTier2 ? 1 : 2;
}

int LevelsSettings::GetWaveCount(int levelIndex) const {
    return RoundToInt(curveMaxWaves.Evaluate(Ratio(levelIndex, levelMaxForCurves)));
}

void LevelsSettings::GenerateLevels(Random& random) {
    for (int index = 0; index < GetLevelsCount(); ++index)
        LevelGenerator(*this, levels[index], index, random).Run();
}

} // namespace fk
