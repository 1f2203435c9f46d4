/*
 * Plays the in-game HUD through real taps: the first tutorial, the reroll button and the boss
 * panel. FirstGameTest starts the game itself so as to meet the tutorial, while MenuIngameTest
 * works on a HUD that its fixture provides. The checks read both the visible texts and the state
 * of the game behind them.
 */
#include "engine/ui/Label.h"
#include "game/board/LootManager.h"
#include "game/data/BattleActorData.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/widgets/BetterFillBar.h"
#include "support/fixtures/HudTest.h"

namespace fk {
namespace {

using FirstGameTest = GameTest;
using MenuIngameTest = HudTest;

TEST_F(FirstGameTest, TheTutorialTakesEveryPressUntilItIsDismissedAndNeverComesBack) {
    game.Start();
    ASSERT_TRUE(game.RunUntil([] { return IsTextShown("How to play"); }, 5));

    // The three taps aim at buttons under the tutorial. Had one got through, time would have
    // stopped, the battle begun or the reroll count risen.
    game.Tap(game.Find("PauseButton"));
    game.Tap(game.Find("Button Fight!"));
    game.Tap(game.Find("LootButtons/Button Reroll"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(R::get->game->phase, Phase::Loot);
    EXPECT_EQ(R::get->game->lootManager->rerollCount, 0);

    ASSERT_TRUE(game.RunUntil([] { return IsTextShown("Got it!"); }, 6));
    game.TapText("Got it!");
    game.TapText("Fight!");
    EXPECT_EQ(R::get->game->phase, Phase::Battle);
    EXPECT_FALSE(IsTextShown("Fight!"));

    game.Restart(Game::battleScene);
    game.RunFor(1);
    EXPECT_FALSE(IsTextShown("How to play"));
    // Shows that the battle's HUD is up, so the missing tutorial is not just an empty screen.
    EXPECT_TRUE(IsTextShown("Wave 1/"));
}

TEST_F(MenuIngameTest, EachRerollCostsMoreUntilThePlayerCannotPay) {
    // Tops the balance up to exactly 59. The first two rerolls cost 30 together and leave 29, one
    // short of the third price of 30, so the third tap changes nothing.
    Give(CurrencyType::Ingame, 59 - Balance(CurrencyType::Ingame));
    for (int tap = 0; tap < 3; ++tap)
        game.Tap(*Hud().rerollButton);
    EXPECT_EQ(Balance(CurrencyType::Ingame), 29);
    EXPECT_EQ(R::get->game->lootManager->rerollCount, 2);
    EXPECT_THAT(Hud().rerollButton->text->text, testing::HasSubstr(" 30<"));

    // 29 + 1 meets the price exactly, which is enough to pay.
    Give(CurrencyType::Ingame, 1);
    game.Tap(*Hud().rerollButton);
    EXPECT_EQ(Balance(CurrencyType::Ingame), 0);
}

TEST_F(MenuIngameTest, ABossThatComesWhileTheLastOnesPanelShrinksGetsAFullBar) {
    const BattleActorData first{.fullName = "First boss"};
    const BattleActorData second{.fullName = "Second boss"};
    Hud().ShowBossCont(&first);
    game.RunFor(0.4f);
    // Empties the bar before hiding it, so a value carried over to the second boss would show as 0
    // and not 1.
    Hud().UpdateBossLifebar(0);
    Hud().HideBossCont();
    game.RunFor(0.1f);

    // Arrives 0.1 s into the shrinking. The end of that earlier hide must not take the new panel
    // away.
    Hud().ShowBossCont(&second);
    game.RunFor(0.4f);
    EXPECT_TRUE(IsTextShown("Second boss"));
    EXPECT_EQ(Hud().bossLifeBar->currentAmount, 1);

    Hud().HideBossCont();
    game.RunFor(0.4f);
    EXPECT_FALSE(IsTextShown("Second boss"));
}

} // namespace
} // namespace fk
