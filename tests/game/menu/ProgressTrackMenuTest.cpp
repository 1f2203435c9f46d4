/*
 * Plays the progress track screen from the small cartel on the main menu to the collected reward.
 * OpenAt sets up the track, saves a player state, sets the experience not yet spent and reopens
 * the menu; a tap on the cartel then opens the list of levels. Opening plays unspent experience
 * into levels, and the screen takes no input until that ends, so tests that give enough of it wait
 * for the back button. Rewards are paid at once, while their presentation follows over the next
 * seconds. States sums up the visible rows in a short string that most tests compare.
 */
#include "game/menu/track/ProgressTrackMenu.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/menu/collection/ItemTracksCard.h"
#include "game/menu/collection/TracksMenu.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/menu/track/ProgressTrackLine.h"
#include "game/menu/track/ProgressTrackRewardScreen.h"
#include "game/progress/ProgressTrackManager.h"
#include "game/ui/currency/GenericCurrencyCartel.h"
#include "support/fixtures/MenuTest.h"

namespace fk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using RewardType = ProgressTrackReward::RewardType;

ProgressTrackReward Coins(CurrencyType currency, int amount) {
    return {.rewardType = RewardType::Currency, .currency = currency, .currencyQuantity = amount};
}

/// Twenty levels at 50 experience each. The first six pay 50 gems, a summon brick, nothing, 7 energy, a projectile
/// brick and 20 gems; the others pay one gem.
class ProgressTrackMenuTest : public MenuTest {
protected:
    void OpenAt(ProgressTrackState state, int experience = 0) {
        Open([](GameData& data) {
            ProgressTrackData& track = data.settings.progressTrackData;
            track = {.experiencePerLevelAdvanced = 50, .unlockAtLevel = 1};
            track.levelUnlocks = {Coins(CurrencyType::Soft, 50),    {.item = &data.Item("frog")},
                                  {.rewardType = RewardType::None}, Coins(CurrencyType::Energy, 7),
                                  {.item = &data.Item("boulder")},  Coins(CurrencyType::Soft, 20)};
            // Fills the track up to twenty levels and leaves the six above as they are.
            track.levelUnlocks.resize(20, Coins(CurrencyType::Soft, 1));
            data.settings.bricksSettings.availableItemsAtStart = {&data.Item("knight")};
        });
        // State and experience are set in the running game, and the menu is then reopened so that
        // it is built from them.
        SaveManager::get->SaveProgressTrackData(state);
        Track().SetAvailableExperience(experience);
        Reopen();
    }

    void Collect(int level) { game.Tap(Row(level).rewardContainer->gameObject()); }

    /// The middle of the marker that hangs below a waiting reward.
    static ScreenPoint Marker(int level) {
        // The marker is reached through its label, as the parent of that label.
        return *Row(level).rewardAvailableIcon->GetComponentInChildren<Label>()->gameObject().Parent();
    }

    void Continue() {
        // A failed assertion leaves just this helper and not the test, and it needs a function
        // that returns void.
        ASSERT_TRUE(game.RunUntil([] { return FindTappableText("Continue") != nullptr; }, 2));
        game.TapText("Continue");
    }

    bool WaitForTheAnimation() {
        // The back button is hidden while experience is played, so its return marks the end. The
        // result is handed back so that the test itself can stop on it.
        return game.RunUntil([] { return Screen().backButton->IsActiveSelf(); });
    }

    static ProgressTrackMenu& Screen() { return *Menu().progressTrackMenu; }
    static ProgressTrackCartel& Cartel() { return *Screen().cartel(); }
    static ProgressTrackManager& Track() { return *R::get->progressTrackManager; }
    static auto Rows() { return Screen().gameObject().GetComponentsInChildren<ProgressTrackLine>(); }
    // The list may start above level 1, so the index counts from the level of the first row. A
    // level outside the list throws.
    static ProgressTrackLine& Row(int level) { return *Rows().at(level - Rows().at(0)->level); }

    /// A letter for each row: collected, available or locked.
    static std::string States() {
        std::string states;
        for (const Ref<ProgressTrackLine>& row : Rows())
            states += row->rewardCollectedIcon->IsActiveSelf()   ? 'C'
                      : row->rewardAvailableIcon->IsActiveSelf() ? 'A'
                                                                 : 'L';
        return states;
    }
};

TEST_F(ProgressTrackMenuTest, ListsTheLevelsFromBeforeTheLastCollectedToBeyondTheReachable) {
    OpenAt({.playerLevel = 7, .validatedExperience = 10, .levelLastRewardCollected = 2}, /*experience=*/100);
    game.Tap(Cartel());

    // The list starts three levels before the last one collected, but not below 1. The 110
    // experience is good for two more levels, up to 9, and three rows follow, which makes 12.
    // Those two levels are still locked, because the animation has just begun.
    EXPECT_EQ(States(), "CCAAAAALLLLL");
    EXPECT_TRUE(IsTextShown("Level  7"));
    // The row of the current level is scrolled to the middle of the list, and rewards of
    // neighbouring levels stand on different sides.
    EXPECT_NEAR(ScreenPoint(Row(7)).y, ScreenPoint(*Screen().scrollRect).y, 1);
    EXPECT_LT(ScreenPoint(*Row(7).rewardIcon).x, ScreenPoint(*Row(8).rewardIcon).x);
    EXPECT_EQ(Row(6).verticalFillBar->Value(), 1);
    // 10 of the 50 experience for the next level are already there, which is 0.2.
    EXPECT_FLOAT_EQ(Row(7).verticalFillBar->Value(), 0.2f);
    // The extra bar joins the first row to the level before it, so level 1 has none. In the second
    // part the list starts at level 6, and that row needs it while the next does not.
    EXPECT_FALSE(IsActive(*Row(1).verticalFillBarPreviousLevel));
    EXPECT_FALSE(IsActive(*Row(3).rewardIcon));

    OpenAt({.playerLevel = 10, .levelLastRewardCollected = 9});
    game.Tap(Cartel());
    EXPECT_EQ(Rows().front()->level, 6);
    EXPECT_TRUE(IsActive(*Row(6).verticalFillBarPreviousLevel));
    EXPECT_FALSE(IsActive(*Row(7).verticalFillBarPreviousLevel));
}

TEST_F(ProgressTrackMenuTest, PlaysExperienceIntoLevelsAndTakesNoInputMeanwhile) {
    OpenAt({.playerLevel = 1}, /*experience=*/120);
    game.Tap(Cartel());
    // Neither the tap nor Hide may have an effect while the experience is running.
    Collect(1);
    Screen().Hide();
    EXPECT_TRUE(Screen().visible());
    EXPECT_EQ(States(), "ALLLLL");

    ASSERT_TRUE(WaitForTheAnimation());
    // 120 experience pays for two levels at 50 and leaves 20, so level 3 is reached and its bar
    // stands at 20 / 50 = 0.4.
    EXPECT_EQ(States(), "AAALLL");
    EXPECT_FLOAT_EQ(Row(3).verticalFillBar->Value(), 0.4f);
    EXPECT_EQ(Screen().currentAvailableXpText->text, "0");
    EXPECT_TRUE(IsTextShown("Level 3"));
    EXPECT_EQ(Cartel().experienceText->text, "3");
    // The reward that was just unlocked swells up and has to come back to nearly its normal size.
    EXPECT_TRUE(game.RunUntil([] { return Row(2).rewardContainer->LocalScale().x < 1.03f; }, 1));

    game.TapText("Back");
    EXPECT_FALSE(Screen().visible());
}

TEST_F(ProgressTrackMenuTest, StopsAtTheLastLevelAndLeavesTheRestUnspent) {
    OpenAt({.playerLevel = 19, .levelLastRewardCollected = 19}, /*experience=*/1'234'050);
    game.Tap(Cartel());
    ASSERT_TRUE(WaitForTheAnimation());
    // The last level costs 50, and the other 1,234,000 stay as they are.
    EXPECT_EQ(Track().playerLevel, 20);
    EXPECT_TRUE(IsTextShown("1,234,000"));
    EXPECT_FALSE(IsActive(*Row(20).verticalFillBar));

    // A saved level beyond the end of the track must behave like the last one. The 60 experience
    // can no longer buy a level, so there is no animation to wait for and no badge.
    for (const int savedLevel : {20, 500}) {
        OpenAt({.playerLevel = savedLevel, .levelLastRewardCollected = savedLevel}, /*experience=*/60);
        game.Tap(Cartel());
        EXPECT_TRUE(IsTextShown("Track complete!"));
        game.TapText("Back");
        EXPECT_FALSE(Screen().visible());
        EXPECT_FALSE(IsActive(*Cartel().notification));
    }
}

TEST_F(ProgressTrackMenuTest, ALoneCurrencyRewardFliesToTheBankAndPaysOnce) {
    OpenAt({.playerLevel = 1});
    game.Tap(Cartel());
    // Level 2 is not reached yet, so the tap must change nothing.
    Collect(2);
    EXPECT_EQ(States(), "ALLL");

    Collect(1);
    // The balance is right at once, but the amount on the screen follows when the coins arrive.
    EXPECT_EQ(Balance(CurrencyType::Soft), 50);
    EXPECT_FALSE(IsTextShown("50"));
    // A second tap during the flight must not pay again.
    Collect(1);
    game.RunFor(2);
    EXPECT_THAT(ShownTexts(), Contains("50"));
    // A lone currency reward skips the reward screen.
    EXPECT_EQ(FindComponent<ProgressTrackRewardScreen>(), nullptr);

    Reopen();
    game.Tap(Cartel());
    EXPECT_EQ(States(), "CLLL");
    EXPECT_EQ(Balance(CurrencyType::Soft), 50);
}

TEST_F(ProgressTrackMenuTest, TheMarkerUnderAWaitingRewardCollectsItToo) {
    OpenAt({.playerLevel = 2});
    game.Tap(Cartel());
    game.Tap(Marker(1));
    // A tap collects the waiting rewards up to its own level, so level 2 stays available.
    EXPECT_EQ(States(), "CALLL");
    EXPECT_EQ(Balance(CurrencyType::Soft), 50);
}

TEST_F(ProgressTrackMenuTest, SeveralRewardsArePaidAtOnceAndPresentedBrickByBrickThenSummed) {
    OpenAt({.playerLevel = 6});
    // Taken before the rewards are collected, so that it points to a card of the old list.
    const Ref<UnitsTracksCard> staleCard = Menu().trackMenu->allUnitsCards.at(0);
    game.Tap(Cartel());
    Collect(6);
    // One tap on level 6 collects all six levels. Gems add up to 50 + 20 = 70, and level 3 has
    // nothing to pay.
    EXPECT_EQ(States(), "CCCCCCLLL");
    EXPECT_EQ(Balance(CurrencyType::Soft), 70);
    EXPECT_EQ(Balance(CurrencyType::Energy), 7);

    for (const auto& [id, showsUnit] : {std::pair("frog", true), std::pair("boulder", false)}) {
        // The two bricks appear one after the other, and each waits for its own tap. The picture
        // of a unit is shown just for the brick that summons one.
        game.RunFor(3);
        EXPECT_TRUE(IsTextShown("Unlocked\n " + game.Data().Item(id).Name));
        EXPECT_EQ(IsActive(*game.Find<ProgressTrackRewardScreen>().itemUnitIcon), showsUnit);
        Continue();
    }
    // New bricks make the collection build its cards again, so the old card no longer exists.
    EXPECT_FALSE(staleCard);

    game.RunFor(0.5f);
    std::vector<std::string> amounts;
    for (const Ref<GenericCurrencyCartel>& card : FindComponents<GenericCurrencyCartel>())
        amounts.push_back(card->quantityText->text);
    // The last page adds up the amounts by currency, so the two gem rewards share one card.
    EXPECT_THAT(amounts, ElementsAre("70", "7"));
    Continue();
    game.Step();
    // Inactive objects are searched too, because the screen must be destroyed and not merely
    // hidden.
    EXPECT_EQ(FindComponent<ProgressTrackRewardScreen>(Search::IncludeInactive), nullptr);

    Reopen();
    EXPECT_THAT(Track().GetUnlockedItemDatas(), Contains(&game.Data().Item("boulder")));
}

TEST_F(ProgressTrackMenuTest, AnEarlyTapOpensTheGiftAndTheReplayLeavesNothingAskew) {
    OpenAt({.playerLevel = 2, .levelLastRewardCollected = 1});
    game.Tap(Cartel());
    Collect(2);
    const auto& popup = game.Find<ProgressTrackRewardScreen>();
    // The resting height, read before the tap cuts into the animation.
    const float unitY = popup.itemUnitIcon->transform().LocalPosition().y;
    game.RunFor(0.25f);
    game.Tap(*popup.giftButton);
    EXPECT_FALSE(popup.gift->IsEnabled());

    game.RunFor(3);
    // Cutting the first animation short must not leave the gift at a wrong size or the unit at a
    // wrong height once the rest has played.
    EXPECT_NEAR(popup.giftCont->LocalScale().x, 1, 0.001f);
    EXPECT_NEAR(popup.itemUnitIcon->transform().LocalPosition().y, unitY, 0.01f);
}

TEST_F(ProgressTrackMenuTest, TheCartelsBadgeShowsWhileThereIsSomethingToDoOnTheClosedScreen) {
    OpenAt({}, /*experience=*/25);
    EXPECT_EQ(Cartel().experienceText->text, "1");
    // Unspent experience counts in the bar, 25 of 50, but it is not enough for a level, so there
    // is no badge.
    EXPECT_FLOAT_EQ(Cartel().fillBar->fillAmount, 0.5f);
    EXPECT_FALSE(IsActive(*Cartel().notification));

    OpenAt({.playerLevel = 1, .levelLastRewardCollected = 1}, /*experience=*/50);
    // The one reward is collected already. The badge is there because 50 experience is enough for
    // the next level.
    EXPECT_TRUE(IsActive(*Cartel().notification));
    game.Tap(Cartel());
    EXPECT_FALSE(IsActive(*Cartel().notification));
    ASSERT_TRUE(WaitForTheAnimation());
    game.TapText("Back");
    // The experience is spent now, and the badge is back for the reward of level 2.
    EXPECT_TRUE(IsActive(*Cartel().notification));

    game.Tap(Cartel());
    Collect(2);
    Continue();
    game.TapText("Back");
    EXPECT_FALSE(IsActive(*Cartel().notification));
}

TEST_F(ProgressTrackMenuTest, TheCartelsOwnAnimationFillsItAndFadesItUnlessAnotherTakesOver) {
    OpenAt({});
    Cartel().ShowInGameAnimated(5, 0.2f, 0.6f, /*disappearAfter=*/true);
    game.RunFor(1.1f);
    // The second call starts while the first is still showing. It must cancel the fade planned by
    // the first, which would come 1.1 seconds too early and hide the bar before the checks below.
    Cartel().ShowInGameAnimated(5, 0.2f, 0.8f, /*disappearAfter=*/true);
    game.RunFor(3.5f);
    EXPECT_FLOAT_EQ(Cartel().fillBar->fillAmount, 0.8f);
    EXPECT_EQ(Cartel().experienceText->text, "4");
    EXPECT_TRUE(IsActive(*Cartel().fillBar));
    game.RunFor(1);
    EXPECT_FALSE(IsActive(*Cartel().fillBar));
}

TEST_F(ProgressTrackMenuTest, AClosedTrackHasNoCartelAndAnEmptyOneNoRows) {
    // The track opens at level 2, which a new player has not reached, and it has no rewards at
    // all.
    Open([](GameData& data) { data.settings.progressTrackData = {.unlockAtLevel = 2}; });
    // The empty track is reported once, and the test takes that error from the log.
    EXPECT_EQ(errors.Take("No Reward found for the Progress Track"), 1);
    EXPECT_FALSE(IsActive(Cartel()));
    // The cartel is hidden and cannot be tapped, so the screen is opened directly. It must cope
    // with having no rows and still close.
    Screen().Show();
    EXPECT_EQ(States(), "");
    game.TapText("Back");
    EXPECT_FALSE(Screen().visible());
}

} // namespace
} // namespace fk
