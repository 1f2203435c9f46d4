/*
 * Checks the wheel of menu upgrades, a list of steps made by repeating a pattern until the
 * upgrades reach their caps. The fixture defines two upgrades with several levels and two that
 * belong to the shop, and the tests compare the resulting list, the values read from it for a
 * number of steps bought, and the repair of a faulty pattern. Values that depend on purchases need
 * Launch first, then Buy.
 */
#include "game/data/StatSettings.h"

#include "support/fixtures/ServicesTest.h"

namespace fk {
namespace {

using testing::ElementsAre;

constexpr UpgradeType life = UpgradeType::ExtraPlayerHP;
constexpr UpgradeType crit = UpgradeType::CritValue;
constexpr UpgradeType area = UpgradeType::AOESize;
constexpr UpgradeType heal = UpgradeType::Heal;

class StatSettingsTest : public ServicesTest {
protected:
    StatSettingsTest() {
        stats.AvailableMenuUpgrades = {{{.levelMax = 3, .valuePerLevel = 5, .Type = life}},
                                       {{.levelMax = 2, .valuePerLevel = 5, .IsPercent = true, .Type = crit}}};
        stats.xpUpgradeDatas = {{{.levelMax = 9, .Target = UpgradeTarget::Shop, .Type = area}},
                                {{.Target = UpgradeTarget::Shop, .Type = heal}}};
        // What is unlocked from the start needs no step on the wheel, so heal must not appear
        // there, while area takes one step whatever its levelMax.
        stats.xpUpgradeDatas.back().UnlockedAtStart = true;
        stats.UpgradesPattern = {life, area, life, crit};
    }

    void Buy(int steps) { Saves().Data().Progression->SetMenuSkillUpgradeLevel(steps); }

    StatSettings& stats = data.settings.statSettings;
};

TEST_F(StatSettingsTest, TheWheelRepeatsItsPatternAndPassesOverWhatIsCapped) {
    // Six steps are 3 for life, 2 for crit and 1 for area. The second round skips area and the
    // second life, which are used up by then.
    EXPECT_THAT(stats.GetListOfAllMenuUpgrades(), ElementsAre(life, area, life, crit, life, crit));
}

TEST_F(StatSettingsTest, APatternThatCannotFillTheWheelEndsEarly) {
    stats.UpgradesPattern = {crit};
    EXPECT_THAT(stats.GetListOfAllMenuUpgrades(), ElementsAre(crit, crit));
    // ExtraXP has no data in this fixture, so the list stops there and crit is not reached.
    stats.UpgradesPattern = {life, UpgradeType::ExtraXP, crit};
    EXPECT_THAT(stats.GetListOfAllMenuUpgrades(), ElementsAre(life));
    stats.UpgradesPattern = {};
    EXPECT_THAT(stats.GetListOfAllMenuUpgrades(), ElementsAre());
}

TEST_F(StatSettingsTest, BonusPriceAndNextStepFollowTheStepsBoughtWithinTheWheel) {
    struct Case {
        int bought;
        float lifeBonus;
        float critBonus;
        int price;
        UpgradeType next;
    };
    Launch();
    // Three steps are life, area, life: a bonus of 2 * 5 = 10 and a price of 10 + 3 * 10 = 40.
    // Counts below zero act as none and counts past the sixth step as six, so even the largest int
    // leaves the price at 70.
    for (const Case& each : {Case{-4, 0, 0, 10, life}, Case{3, 10, 0, 40, crit}, Case{4, 10, 0.05f, 50, life},
                             Case{6, 15, 0.1f, 70, UpgradeType::None},
                             Case{std::numeric_limits<int>::max(), 15, 0.1f, 70, UpgradeType::None}}) {
        SCOPED_TRACE(each.bought);
        Buy(each.bought);
        EXPECT_FLOAT_EQ(stats.GetMenuUpgradeBonusValue(life), each.lifeBonus);
        EXPECT_FLOAT_EQ(stats.GetMenuUpgradeBonusValue(crit), each.critBonus);
        EXPECT_EQ(stats.GetCurrentMenuUpgratePrice(), each.price);
        EXPECT_EQ(stats.GetNextMenuUpgradeType(), each.next);
    }
}

TEST_F(StatSettingsTest, ValidationTrimsThePatternFromItsEndAndAppendsWhatIsMissing) {
    stats.UpgradesPattern = {area, heal, crit, area, crit, crit};
    stats.OnValidate();
    // Heal goes because it is unlocked already, the surplus area and crit because they exceed
    // their caps of one and two. Life was missing and is added once, not three times.
    EXPECT_THAT(stats.UpgradesPattern, ElementsAre(area, crit, crit, life));
}

} // namespace
} // namespace fk
