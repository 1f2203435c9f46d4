/*
 * Checks how StatsManager turns a base value into a final stat from three sources: the permanent
 * upgrade wheel, the track level of a unit's brick, and crit rolls. Settings are filled first,
 * Launch starts the services, and the purchases are then written into the saved progression. The
 * expectations read results through Stats(), so the saved levels are picked up without a second
 * launch. Most of them use a base of 100, which makes the result read as a percentage.
 */
#include "game/progress/StatsManager.h"

#include "game/combat/units/BattleActor.h"
#include "support/fixtures/ServicesTest.h"

namespace fk {
namespace {

class StatsManagerTest : public ServicesTest {
protected:
    /// Every permanent upgrade is one step long, worth the given percentage.
    void BuyWholeWheel(std::map<UpgradeType, float> percentages) {
        StatSettings& settings = data.settings.statSettings;
        for (const auto& [type, percent] : percentages) {
            settings.AvailableMenuUpgrades.push_back(
                {{.levelMax = 1, .valuePerLevel = percent, .IsPercent = true, .Type = type}});
            settings.UpgradesPattern.push_back(type);
        }
        Launch();
        // One level buys one entry of the pattern, so the level equals the number of upgrades. The
        // map hands the types out in enum order, not in the order a test lists them, which doesn't
        // matter while the whole wheel is bought.
        Saves().Data().Progression->SetMenuSkillUpgradeLevel(static_cast<int>(percentages.size()));
    }

    // The actor gets nothing but a pointer to the definition, so the definition must outlive it.
    // It hangs on the main menu's object, and the tests call this after Launch.
    const BattleActor* UnitOf(const BattleActorData& definition) {
        auto& unit = R::get->mainMenu->gameObject().AddComponent<BattleActor>();
        unit.data = &definition;
        return &unit;
    }

    static const StatsManager& Stats() { return *R::get->statsManager; }
};

TEST_F(StatsManagerTest, EachWheelUpgradeRaisesItsOwnStatForBothSides) {
    using enum UpgradeType;
    BuyWholeWheel({{ExtraPlayerHP, 100},
                   {PlayheadSpeed_meta, 20},
                   {ExtraGoldAtWaveEnd, 300},
                   {ExtraAOEDamage_meta, 40},
                   {CritChance_meta, 50},
                   {CritValue, 60},
                   {MaxSequencerLenght, 700},
                   {MaxSequencerHeight, 800}});
    // Two kinds of upgrade are told apart here. Player HP, gold and the sequencer's sizes gain a
    // flat amount of percent / 100, so 300 gives 100 + 3 = 103. The others scale the base, so 20
    // gives 100 * 1.2 = 120. Attack and MinionHP have no upgrade in this wheel and must stay at
    // 100.
    const std::pair<StatType, float> cases[] = {
        {StatType::PlayerHP, 101},
        {StatType::PlayheadSpeed, 120},
        {StatType::GoldGained, 103},
        {StatType::AOEDamageMultiplier, 140},
        {StatType::CritChance, 150},
        {StatType::CritValueMultiplier, 160},
        {StatType::MaxSequencerWidth, 107},
        {StatType::MaxSequencerHeight, 108},
        {StatType::Attack, 100},
        {StatType::MinionHP, 100},
    };

    for (const auto& [stat, expected] : cases) {
        EXPECT_FLOAT_EQ(Stats().GetValue(100, stat), expected);
        EXPECT_FLOAT_EQ(Stats().GetValue(100, stat, {.faction = Faction::Enemy}), expected);
    }
    // 1.5 + 1 = 2.5, which has to come out as 2, not 3.
    EXPECT_EQ(Stats().GetIntValue(1.5f, StatType::PlayerHP), 2);
}

TEST_F(StatsManagerTest, ATrackLevelRaisesOnlyTheLifeAndSingleHitsOfThePlayersUnit) {
    BattleActorData& knight = data.AddUnit("knight");
    knight.maxHPBase = 40;
    knight.actionDatas = {{.damageBase = 20}};
    ItemData& brick = data.AddItem("knight_brick");
    brick.UnitToSummon = &knight;
    // The link from unit to track runs through this brick: the level is saved under the brick's
    // id, not the unit's.
    data.settings.bricksSettings.availableItemsAtStart = {&brick};
    BuyWholeWheel({{UpgradeType::ExtraAOEDamage_meta, 40}});
    Saves().Data().Progression->SetTrackLevel("knight_brick", 3);
    const BattleActor* unit = UnitOf(knight);

    // Three track levels add 15%.
    EXPECT_FLOAT_EQ(Stats().GetValue(100, StatType::Attack, {.unit = unit}), 115);
    EXPECT_FLOAT_EQ(Stats().GetValue(100, StatType::MinionHP, {.unit = unit}), 115);
    EXPECT_FLOAT_EQ(Stats().GetValue(100, StatType::AOESize, {.unit = unit}), 100);
    // An area hit takes the wheel's 40% and leaves the track's 15% out, hence 140 and not 155 or
    // 161.
    EXPECT_FLOAT_EQ(Stats().GetValue(100, StatType::Attack, {.isAOE = true, .unit = unit}), 140);
    EXPECT_FLOAT_EQ(Stats().GetValue(100, StatType::Attack, {.faction = Faction::Enemy, .unit = unit}), 100);
    // The menu applies the same 15% to the definition's own values: 40 * 1.15 = 46 and 20 * 1.15 =
    // 23.
    EXPECT_EQ(Stats().GetIntMinionStatFromMenu(MinionStat::MinionHP, knight), 46);
    EXPECT_EQ(Stats().GetIntMinionStatFromMenu(MinionStat::MinionDamage, knight), 23);
}

TEST_F(StatsManagerTest, AUnitWithNoBrickAndNoActionKeepsItsBaseValues) {
    const BattleActorData& bee = data.AddUnit("bee");
    Launch();

    EXPECT_EQ(Stats().GetValue(7, StatType::MinionHP, {.unit = UnitOf(bee)}), 7);
    // Asking for a unit that no brick summons reports one error, yet still returns the base.
    EXPECT_EQ(errors.Take("missing id!"), 1);
    // The fire rate comes from an action, and an empty action list must give 0.
    EXPECT_EQ(Stats().GetMinionStatFromMenu(MinionStat::Firerate, bee), 0);
}

TEST_F(StatsManagerTest, CritsComeAtTheBoughtChanceAndAreWeakerOverAnArea) {
    BuyWholeWheel({{UpgradeType::CritChance_meta, 25}, {UpgradeType::CritValue, 50}});
    const auto roll = [](bool isAOE) {
        std::map<float, int> multipliers;
        for (int i = 0; i < 2000; ++i) {
            const CritRoll crit = Stats().IsCrit(Faction::Enemy, isAOE);
            // A roll without a crit must leave the damage multiplier at 1 or below.
            EXPECT_EQ(crit.isCrit, crit.damageMultiplier > 1);
            ++multipliers[crit.damageMultiplier];
        }
        return multipliers;
    };

    // A quarter of 2000 rolls is 500, and the margin of 80 is about four standard deviations
    // (sqrt(2000 * 0.25 * 0.75) is near 19.4). The multipliers 3 and 2.25 are exact floats, so
    // they work as map keys; any other multiplier would leave this count at 0.
    EXPECT_NEAR(roll(/*isAOE=*/false)[3], 500, 80);
    EXPECT_NEAR(roll(/*isAOE=*/true)[2.25f], 500, 80);
    Saves().Data().Progression->SetMenuSkillUpgradeLevel(0);
    EXPECT_EQ(roll(/*isAOE=*/false)[1], 2000);
}

} // namespace
} // namespace fk
