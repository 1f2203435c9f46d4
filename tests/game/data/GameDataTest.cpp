/*
 * Checks the arithmetic and lookups of the plain data structs that hold the game's balance, from
 * enum names to rarity weights. The tests fill a struct by hand with round numbers, call its
 * getters and compare the results, so no game is started. Fields left out keep their defaults, and
 * several expected values depend on them.
 */
#include "game/data/GameData.h"

#include "game/data/EnumNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fk {
namespace {

using testing::ElementsAre;

TEST(EnumNamesTest, NamesGoBothWaysAndAnUnnamedValueShowsItsNumber) {
    EXPECT_EQ(ToString(ItemActionType::Undefined), "Undefined");
    EXPECT_EQ(ToString(ProgressTrackReward::RewardType::None), "None");
    EXPECT_EQ(ToString(static_cast<Faction>(7)), "7");
    EXPECT_EQ(ToString(static_cast<Faction>(-99)), "-99");
    EXPECT_EQ(ParseEnum<UpgradeType>("CritChance_shop"), UpgradeType::CritChance_shop);
    EXPECT_FALSE(ParseEnum<Faction>(""));
}

TEST(ItemDataTest, AFretCrossesTheCellsOfItsColumnOrRow) {
    // The position is a fraction of the item's width. With two columns, 0.5 falls on the border
    // and still means the left cell, while 0.75 means the right one. The vector is reused, so the
    // call must drop the cells of the call before.
    ItemData item{.SlotsTakenPositions = {{0, 0}, {1, 0}}};
    std::vector<Vec2i> cells;
    item.GetItemHeightAtPosition(0.5f, cells);
    EXPECT_THAT(cells, ElementsAre(Vec2i(0, 0)));
    item.GetItemHeightAtPosition(0.75f, cells);
    EXPECT_THAT(cells, ElementsAre(Vec2i(1, 0)));

    // Cells may have negative positions, so columns count from the smallest x. Here x runs from -2
    // to 0, and 0.8 of three columns is 2.4, the third column, which holds two cells.
    item.SlotsTakenPositions = {{0, 0}, {-1, 0}, {-2, 0}, {0, 1}};
    EXPECT_EQ(item.GetItemWidth(), 3);
    EXPECT_EQ(item.GetItemHeight(), 2);
    EXPECT_EQ(item.GetItemHeightAtPosition(0.8f, cells), 2);
    EXPECT_EQ(item.GetItemWidthAtPosition(0.25f, cells), 3);
    EXPECT_EQ(item.GetItemWidthAtPosition(0.75f, cells), 1);
}

TEST(ItemDataTest, ALevelRaisesAVolleysDamageOrItsAreaButNotBoth) {
    OffensiveProjectileItemData volley{.baseDamage = 5, .extraPercentPerLevel = 10};
    volley.aoeSize = 1;
    // Three levels of ten percent give 5 * 1.3 = 6.5. The area takes the same factor once
    // scalesWith points to it, and the damage then stays at its base.
    EXPECT_FLOAT_EQ(volley.GetItemDamageForLevel(3), 6.5f);
    EXPECT_FLOAT_EQ(volley.GetItemAOESizeForLevel(3), 1);
    volley.scalesWith = OffensiveProjectiveScale::AOE;
    EXPECT_FLOAT_EQ(volley.GetItemDamageForLevel(3), 5);
    EXPECT_FLOAT_EQ(volley.GetItemAOESizeForLevel(3), 1.3f);
}

TEST(ItemDataTest, EachOtherEffectGrowsWithTheLevelByItsOwnRule) {
    constexpr int level = 10;
    const KillData sacrifice{.nbKillPlayer = 1, .nbKillOpponent = 2};
    const std::pair<float, float> cases[] = {
        {SpawnCurrencyData{.amount = 3, .extraAmountPerLevel = 2}.GetCurrencyValue(level), 23},
        {HealHPData{.amount = 4}.GetHealValue(level), 14},
        {XPData{.amountInPercent = 2.5f}.GetXPPercent(level), 12.5f},
        {StimData{}.GetDamageBoost(level), 15},
        {CloningData{}.GetDividedLife(level), 0.6f},
        {BoostData{}.GetBoostDuration(level), 3.6f},
        {AoEData{.aoeSize = 2}.GetAOESize(level), 3},
        {sacrifice.GetKillPlayerAmount(level), 11},
        {sacrifice.GetOpponentKillAmount(level), 22},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_FLOAT_EQ(value, expected);
}

TEST(BattleActorDataTest, PowerCountsDamageASecondAndOneForAnyOtherAction) {
    // Power is health plus damage a second, divided by five: (40 + 10 / 2) / 5 = 9.
    BattleActorData unit{.maxHPBase = 40, .actionDatas = {{.cooldown = 2, .damageBase = 10}}};
    EXPECT_FLOAT_EQ(unit.GetPower(), 9);
    // This action adds a flat one before the division and its 500 damage is ignored: 46 / 5 = 9.2.
    unit.actionDatas.push_back({.type = BattleActionType::StopAllProjectiles, .damageBase = 500});
    EXPECT_FLOAT_EQ(unit.GetPower(), 9.2f);
}

TEST(GameSettingsTest, RarityWeightsMoveThroughALevelAndNoFurther) {
    const BricksSettings bricks{.raritiesData = {{BrickRarity::Rare, 10, 30}}};
    for (const auto& [progress, weight] : {std::pair{-1.0f, 10}, {0.5f, 20}, {2.0f, 30}})
        EXPECT_FLOAT_EQ(bricks.GetRaritySpawnPercent(BrickRarity::Rare, progress), weight);
}

TEST(GameSettingsTest, AUnitTakesTheTrackOfTheFirstBrickThatSummonsIt) {
    GameData data;
    const BattleActorData* unit = &data.AddUnit("knight");
    // The settings keep these pointers while more items are added, so an item must not change its
    // address.
    const auto brick = [&](std::string id, ItemActionType action) {
        ItemData& item = data.AddItem(std::move(id));
        item.actionType = action;
        item.UnitToSummon = unit;
        return &item;
    };
    GameSettings& settings = data.settings;
    // A heal brick names the unit too, but it does not count as summoning it.
    settings.bricksSettings.availableItemsAtStart = {brick("heal", ItemActionType::Heal)};
    EXPECT_FALSE(settings.GetTrackIDFromSummon(unit));

    settings.progressTrackData.levelUnlocks = {{}, {.item = brick("reward", ItemActionType::SummonObject)}};
    EXPECT_EQ(settings.GetTrackIDFromSummon(unit), "reward");
    // Added last, yet it wins over the reward, because the starting bricks come before the track's
    // rewards.
    settings.bricksSettings.availableItemsAtStart.push_back(brick("start", ItemActionType::Summon));
    EXPECT_EQ(settings.GetTrackIDFromSummon(unit), "start");
}

} // namespace
} // namespace fk
