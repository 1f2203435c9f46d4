/*
 * Checks amounts that depend on the running game as well as on settings, namely the current level
 * and the upgrades bought, so each test launches the services before it asks for a value.
 */
#include "support/fixtures/ServicesTest.h"

namespace fk {
namespace {

using LiveValuesTest = ServicesTest;

TEST_F(LiveValuesTest, AWinPaysByLevelAndALossAShareOfThatRoundedToEven) {
    Launch();
    const LootsEconomyData loots;
    EXPECT_EQ(loots.GetEndGameWinAmount(), 25);

    R::get->currentLevel = 1;
    EXPECT_EQ(loots.GetEndGameWinAmount(), 30);
    // A loss pays three quarters of the win times the share of waves done. Of 30 this gives 4.5,
    // 7.5 and 16.875, and the two halves go to the even numbers 4 and 8.
    EXPECT_EQ(loots.GetEndGameLooseAmount(1, 5), 4);
    EXPECT_EQ(loots.GetEndGameLooseAmount(1, 3), 8);
    EXPECT_EQ(loots.GetEndGameLooseAmount(3, 4), 17);
}

TEST_F(LiveValuesTest, AWavePaysByItsCurvePlusTheGoldBoughtOnTheWheel) {
    LevelsSettings& levels = data.settings.levelsSettings;
    levels.waveCompletionBonus = 5;
    levels.wavesMaxForCurves = 10;
    levels.waveCompletionBonusCurve.keys = {{0, 0.5f}, {1, 3.5f}};
    StatSettings& stats = data.settings.statSettings;
    stats.AvailableMenuUpgrades = {{{.levelMax = 1, .valuePerLevel = 100, .Type = UpgradeType::ExtraGoldAtWaveEnd}}};
    stats.UpgradesPattern = {UpgradeType::ExtraGoldAtWaveEnd};
    Launch();

    EXPECT_EQ(levels.GetWaveReward(0), 2);
    Saves().Data().Progression->SetMenuSkillUpgradeLevel(1);
    // Wave 5 of 10 reads the curve at 2, so 5 * 2 = 10, and the one step bought adds 100.
    EXPECT_EQ(levels.GetWaveReward(5), 110);
}

} // namespace
} // namespace fk
