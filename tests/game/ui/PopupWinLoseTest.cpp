/*
 * Ends a game by winning or losing and follows the result popup to the menu. It counts the reward
 * up, offers a tripled claim, and later adds a plain "No thanks" offer. A choice pays once and
 * leaves about two seconds later, or at once on a second tap. The tests check the balance, the
 * visible texts and the scene's name along the way.
 */
#include "game/ui/popups/PopupWinLose.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/popups/PopupRefHolder.h"
#include "support/fixtures/HudTest.h"

namespace fk {
namespace {

class PopupWinLoseTest : public HudTest {
protected:
    // Waits up to 7 s for the late offer, then half a second more so it can be tapped. The caller
    // must check the result, as the wait may run out.
    [[nodiscard]] bool WaitForThePlainOffer() {
        const bool offered = game.RunUntil([] { return IsTextShown("No thanks"); }, 7);
        game.RunFor(0.5f);
        return offered;
    }
};

TEST_F(PopupWinLoseTest, AWinCountsUpPaysTheMultipliedRewardAndLeavesTwoSecondsLater) {
    R::get->game->Win();
    // Right after the win neither the claim nor the pause may react: nothing is paid and time goes
    // on.
    game.Tap(game.Find("Button Claim x3"));
    TapPause();
    EXPECT_EQ(Balance(CurrencyType::Soft), 0);
    EXPECT_EQ(Time::Scale(), 1);

    game.RunFor(3.5f);
    EXPECT_TRUE(IsTextShown("40<sprite name=Soft>"));
    EXPECT_FALSE(IsTextShown("No thanks"));
    game.TapText("Claim x3");
    EXPECT_EQ(Balance(CurrencyType::Soft), 3 * winReward);

    // 1.8 s after the claim the game scene is still there behind the loading text; 0.4 s more
    // passes the two-second mark.
    game.RunFor(1.8f);
    EXPECT_EQ(game.SceneName(), "Game");
    EXPECT_TRUE(IsTextShown("Loading"));
    game.RunFor(0.4f);
    EXPECT_EQ(game.SceneName(), "MainMenu");
}

TEST_F(PopupWinLoseTest, ASecondTapLeavesAtOnceAndPaysNothingMore) {
    R::get->game->Win();
    ASSERT_TRUE(WaitForThePlainOffer());
    game.TapText("No thanks, get 40");
    // The first choice stands: this tap cuts the wait short but does not add the tripled reward.
    game.TapText("Claim x3");
    game.Step();
    EXPECT_EQ(game.SceneName(), "MainMenu");
    EXPECT_EQ(Balance(CurrencyType::Soft), winReward);
}

TEST_F(PopupWinLoseTest, ALossThatPaysNothingStillLeadsToTheMenu) {
    // Must be set before the hit that loses the game, so that the reward comes to 0.
    game.Data().economy.LootsEconomyDatas.front().basePercentOfCurrencyIfLost = 0;
    Field().PlayerTakesHit(1000);
    ASSERT_TRUE(WaitForThePlainOffer());
    EXPECT_TRUE(IsTextShown("Defeat"));
    game.TapText("No thanks, get 0");
    game.RunFor(2.2f);
    EXPECT_EQ(game.SceneName(), "MainMenu");
    EXPECT_EQ(Balance(CurrencyType::Soft), 0);
}

TEST_F(PopupWinLoseTest, AWinInTheFrameOfAPauseAndALevelUpTakesOverFromBoth) {
    TapPause();
    GainLevel();
    R::get->game->Win();
    // Pause and level-up both hold time, so the offer appears only if the win gets past them.
    ASSERT_TRUE(WaitForThePlainOffer());
    EXPECT_FALSE(IsTextShown("Paused"));
    EXPECT_FALSE(IsTextShown("Level up!"));
    game.TapText("No thanks");
    game.RunFor(2.2f);
    EXPECT_EQ(game.SceneName(), "MainMenu");
}

} // namespace
} // namespace fk
