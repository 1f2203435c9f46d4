/*
 * Checks how levels are generated from curves, enemy pools and a seed. The fixture sets up flat
 * curves and enemies of known power, so that the size of a group can be worked out by hand; a test
 * then changes one setting and calls Generate. That helper rebuilds all levels and turns the waves
 * of one of them into short texts, which the tests compare as a whole.
 */
#include "game/data/LevelsSettings.h"

#include "engine/core/Random.h"
#include "game/data/GameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fk {
namespace {

using testing::ElementsAre;

class LevelsSettingsTest : public testing::Test {
protected:
    LevelsSettingsTest() {
        levels.bosses = {Enemy("K", 100), Enemy("Q", 100)};
        data.Unit("K").isBoss = data.Unit("Q").isBoss = true;
        levels.bossEveryXLevel = 2;
        levels.listMaps = {{.id = "road"}, {.id = "cave"}};
        levels.levelMaxForCurves = 4;
        levels.wavesMaxForCurves = 10;
        levels.baseMaxWeight = 20;
        levels.curveMaxWaves.keys = {{0, 4}};
        levels.curveWeigthPerWave.keys = {{0, 1}};
        // The five levels are copies that share the same two units. A pool entry of 1 is enough
        // for many enemies, since a pool that runs dry is filled again.
        levels.levels.assign(5, {.enemiesTier1 = {{Enemy("a", 5), 1}}, .enemiesTier2 = {{Enemy("b", 5), 1}}});
    }

    const BattleActorData* Enemy(std::string id, int power) {
        BattleActorData& unit = data.AddUnit(std::move(id));
        // A unit without actions has a fifth of its health as its power, so this gives exactly the
        // power asked for.
        unit.maxHPBase = power * 5;
        return &unit;
    }

    /// A text for each wave, a letter for each enemy, with blobs in brackets: "aab (ss)".
    std::vector<std::string> Generate(int level, std::uint64_t seed = 0) {
        // A new generator for each call makes the result depend on the seed alone and not on
        // earlier calls.
        Random random(seed);
        levels.GenerateLevels(random);
        std::vector<std::string> waves;
        for (const WaveData& wave : levels.levels[level].waves) {
            std::string text;
            for (const SpawnData& spawn : wave.spawns) {
                std::string ids;
                for (const BattleActorData* enemy : spawn.enemies)
                    ids += enemy->id;
                text += (text.empty() ? "" : " ") + (spawn.blob ? "(" + ids + ")" : ids);
            }
            waves.push_back(text);
        }
        return waves;
    }

    GameData data;
    // Must stay below data, because it refers into it and members are initialized in the order
    // they are declared.
    LevelsSettings& levels = data.settings.levelsSettings;
};

TEST_F(LevelsSettingsTest, AWaveOnATierBoundaryBelongsToTheHigherTier) {
    for (const auto& [wave, tier] : {std::pair{2, 0}, {3, 1}, {5, 1}, {6, 2}})
        EXPECT_EQ(levels.GetWaveTier(wave), tier) << wave;
}

TEST_F(LevelsSettingsTest, GroupsFillTheirWeightAndBossesTakeTurnsForHalfOfOne) {
    // Two groups weigh 20 / 2 + 2 each.
    EXPECT_THAT(Generate(1), ElementsAre("aaaa", "aaaa", "aaa aaa", "bbb bbb"));
    // The boss does not count against the weight. Its group gets half of 12, and enemies of weight
    // 5 are added until 6 is reached, which takes two. Levels 0, 2 and 4 have a boss, and the two
    // bosses alternate.
    EXPECT_EQ(Generate(0).back(), "Kbb bbb");
    EXPECT_EQ(Generate(2).back(), "Qbb bbb");
    EXPECT_EQ(Generate(4).back(), "Kbb bbb");
}

TEST_F(LevelsSettingsTest, BudgetLengthAndMapFollowTheLevel) {
    levels.maxWeigthCurve.keys = {{0, 0}, {1, 0.25f}};
    levels.curveMaxWaves.keys = {{0, 2}, {1, 4}};
    levels.curveWeigthPerWave.keys = {{0, 0}, {1, 9}};
    Generate(0);

    // Level 3 of 4 reads the curves at 0.75. The budget is 20 * 1.1875 = 23.75, cut to 23, and 3.5
    // waves become 4. The maps repeat in their order, so an odd level gets the second one.
    const LevelData& level = levels.levels[3];
    EXPECT_EQ(level.ID, 3);
    EXPECT_EQ(level.weigthMax, 23);
    EXPECT_EQ(level.waves.size(), 4u);
    EXPECT_EQ(level.waves[1].spawns[0].spawnWeigth, 23);
    EXPECT_EQ(level.mapPrefab.id, "cave");
    EXPECT_EQ(levels.levels[2].mapPrefab.id, "road");
}

TEST_F(LevelsSettingsTest, WhatIsLeftOfAPoolRunsOnIntoTheNextTier) {
    // The first three waves take 4 + 4 + 6 = 14 of the 16, and the two that are left open the
    // first wave of the next tier.
    levels.levels[1].enemiesTier1[0].rarityValue = 16;
    EXPECT_EQ(Generate(1).back(), "aab bbb");
}

TEST_F(LevelsSettingsTest, ABlobIsOneKindUsesUpItsEntriesAndNeverCarriesTheBoss) {
    const BattleActorData* slime = Enemy("s", 4);
    data.Unit("s").blobber = true;
    levels.levels[0].enemiesTier1.push_back({slime, 2});
    levels.levels[0].enemiesTier2.push_back({slime, 2});
    levels.levels[0].enemiesTier1[0].rarityValue = 9;
    levels.blobChance = 100;
    // Slimes weigh 4, so a blob has five for a weight of 20 and three for 12, although the pool
    // lists two. A wave of two groups has one blob, and beside a boss it is the other group.
    EXPECT_THAT(Generate(0), ElementsAre("(sssss)", "(sssss)", "(sss) aaa", "Kaa (sss)"));
}

TEST_F(LevelsSettingsTest, TheSeedDecidesTheShuffle) {
    // Level 1 has no boss of its own, so K could come only from the pool, where its entry of zero
    // must keep it out.
    levels.levels[1].enemiesTier1 = {{data.FindUnit("a"), 8}, {data.FindUnit("b"), 8}, {data.FindUnit("K"), 0}};
    const std::vector<std::string> waves = Generate(1, 7);
    EXPECT_EQ(Generate(1, 7), waves);
    EXPECT_NE(Generate(1, 8), waves);
    EXPECT_THAT(waves, testing::Each(testing::Not(testing::HasSubstr("K"))));
}

} // namespace
} // namespace fk
