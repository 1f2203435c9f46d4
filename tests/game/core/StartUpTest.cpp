/*
 * Checks what a restart of the game keeps and what it forgets.
 */
#include "game/core/R.h"
#include "game/core/ReloadSceneSettings.h"
#include "game/progress/EconomyManager.h"
#include "support/fixtures/GameTest.h"

namespace fk {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, ANewGameKeepsTheGemsButNeitherTheCoinsNorTheLevelHandedOver) {
    game.Start({.scene = Game::battleScene});
    const int startingCoins = R::get->economyManager->GetValue(CurrencyType::Ingame);
    // Both amounts are set by hand so that a kept value can be told from a starting one.
    R::get->economyManager->ResetCurrency(CurrencyType::Ingame, 500);
    R::get->economyManager->ResetCurrency(CurrencyType::Soft, 70);
    // This leaves a level in a static field, which would outlive the restart if it were not
    // cleared.
    R::get->LoadNextLevel();

    game.Restart(Game::battleScene);

    EXPECT_EQ(R::get->economyManager->GetValue(CurrencyType::Ingame), startingCoins);
    EXPECT_EQ(R::get->economyManager->GetValue(CurrencyType::Soft), 70);
    EXPECT_EQ(ReloadSceneSettings::currentLevelData, nullptr);
}

} // namespace
} // namespace fk
