/*
 * Plays a new player's first session as one test: buying, winning, spending, collecting a gift,
 * losing, pausing and restarting. UseSmallCampaign swaps the game's settings for a tiny campaign
 * with round numbers, and the amounts expected later follow from it. The step methods tap through
 * the screens, mostly by visible text, and each starts on the screen where the one before it
 * ended, so their order is fixed. ExpectAllThatWasEarned runs before and after the restart, which
 * shows that the progress was saved.
 */
#include "engine/core/Time.h"
#include "game/board/GameManager.h"
#include "game/combat/ExperienceManager.h"
#include "game/core/R.h"
#include "game/data/GameData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuButtonTab.h"
#include "game/menu/MainMenuTabBar.h"
#include "game/menu/collection/ItemTracksCard.h"
#include "game/menu/collection/TracksMenu.h"
#include "game/menu/settings/PopupSettings.h"
#include "game/menu/settings/ToggleButton.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/menu/track/ProgressTrackLine.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/menu/wheel/SkillWheelMenu.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/ProgressTrackManager.h"
#include "game/progress/SaveManager.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/popups/PopupRefHolder.h"
#include "support/fixtures/GameTest.h"
#include "support/players/BoardPlayer.h"

#include <fmt/format.h>

namespace fk {
namespace {

using testing::Contains;

/// A unit with the looks of another, which fells anything at one blow.
const BattleActorData& AddFighter(GameData& data, const std::string& id, std::string_view looks, float speed) {
    // The caller's references and the pointers stored in bricks and waves all point at units held
    // by the data, so a unit has to stay where it is while others are added.
    BattleActorData& unit = data.AddUnit(id);
    unit.fullName = id;
    unit.prefab = data.Unit(looks).prefab;
    unit.maxHPBase = 10;
    unit.radius = 0.45f;
    unit.movementData = {.type = BattleActorMovementType::PathfindingWithRVO,
                         .movementSpeed = speed,
                         .minTargetDistance = -3,
                         .maxTargetDistance = 0.6f};
    // A blow of 100 against the 10 HP given to each of these units leaves no survivor.
    unit.actionDatas = {{.cooldown = 0.5f, .castTime = 0.1f, .actionAnimDuration = 0.25f, .damageBase = 100}};
    return unit;
}

// Makes a brick that costs 4 and summons the unit. The brick keeps the unit's address, not a copy.
const ItemData& AddBrick(GameData& data, const std::string& id, const BattleActorData& unit) {
    ItemData& brick = data.AddItem(id);
    brick.Name = id;
    brick.Icon = unit.prefab.sprite;
    brick.Price = 4;
    brick.unlockedAtStart = true;
    brick.UnitToSummon = &unit;
    return brick;
}

/// The first level is two waves of a harmless dummy; the second, a brute that runs for the keep. The shop sells
/// squires, and the progress track's first level gives the ranger.
void UseSmallCampaign(GameData& data) {
    // Only the squire and the brute keep the full blow. The dummy is fetched again below because
    // AddFighter returns a const reference, and its damage has to be set to 0.
    const BattleActorData& squire = AddFighter(data, "squire", "knight", /*speed=*/4);
    const BattleActorData& brute = AddFighter(data, "brute", "slime", /*speed=*/4);
    AddFighter(data, "dummy", "slime", /*speed=*/1);
    BattleActorData& dummy = data.Unit("dummy");
    dummy.actionDatas[0].damageBase = 0;

    GameSettings& settings = data.settings;
    // Replaces the whole settings object. The level settings are carried over because the levels
    // are edited in place below, and whatever is not named here falls back to its default.
    settings = {.levelsSettings = settings.levelsSettings, .energyGainPerWave = 15, .basePlayerHP = 1};
    // With no extra slots on offer, the first piece is a brick, which the cast in Offered relies
    // on.
    settings.chanceToGetExtraSlot = 0;
    // The squire is the only brick in the starting pool, so two offers in a row are twins that can
    // merge.
    settings.bricksSettings = {.availableItemsAtStart = {&AddBrick(data, "squire", squire)},
                               .raritiesData = {{BrickRarity::Common, 100, 100}}};
    settings.progressTrackData = {
        .experiencePerLevelBase = 5, .levelUnlocks = {{.item = &AddBrick(data, "ranger", squire)}}, .unlockAtLevel = 1};
    // Tempo is the only upgrade there is, so the level-up has to offer it and LevelUpAndWin can
    // pick it by name.
    settings.statSettings = {.xpUpgradeDatas = {{{.Name = "Tempo", .Type = UpgradeType::PlayheadSpeed_shop}}},
                             .baseXpToLevelUp = 1,
                             .AvailableMenuUpgrades = {{{.levelMax = 3, .valuePerLevel = 1}}},
                             .UpgradesPattern = {UpgradeType::ExtraPlayerHP}};
    // Only the first level-up has anything to offer.
    settings.statSettings.xpUpgradeDatas[0].levelMax = 1;
    settings.statSettings.xpUpgradeDatas[0].UnlockedAtStart = true;

    std::vector<LevelData>& levels = settings.levelsSettings.levels;
    // Two waves give the first level one wave that pays and a last one that wins. The at calls
    // throw if the game data hold fewer than two levels.
    levels.at(0).waves.assign(2, {.spawns = {{.enemies = {&dummy}}}});
    levels.at(1).waves.assign(2, {.spawns = {{.enemies = {&brute}}}});
    // The win amount of 30 and the multiplier of 2 make the 60 soft coins that LevelUpAndWin
    // expects after "Claim x2".
    data.economy.LootsEconomyDatas = {{.maxParticleCurrencyIngame = 5,
                                       .maxParticleCurrencySoft = 5,
                                       .endGameRewardsRVMultiplier = 2,
                                       .baseEndGameWinAmount = 30,
                                       .bonusPerChapter = 0}};
}

/// A new player's first sitting, by the pointer alone. A step that cannot be taken throws, which ends the test.
class JourneyTest : public GameTest {
protected:
    // Runs the game until the condition holds, for at most 60. It throws because a fatal gtest
    // assertion would only leave this helper, and the later steps would carry on from the wrong
    // screen. The message lists the texts on screen, which tells where the journey stopped.
    void Await(std::string_view what, const std::function<bool()>& condition) {
        if (!game.RunUntil(condition, 60))
            throw std::runtime_error(
                fmt::format("Waited in vain for {}. Shown: {}", what, fmt::join(ShownTexts(), " | ")));
    }

    void AwaitText(std::string_view text) {
        Await(text, [text] { return FindTappableText(text) != nullptr; });
        // It may still be sliding into place.
        game.RunFor(0.7f);
    }

    void Choose(std::string_view text) {
        AwaitText(text);
        game.TapText(text);
    }

    // Does not wait for its target, unlike Choose. The point is worked out before the tap, so the
    // target must already be in its final place. The pause afterwards lets the screen that opens
    // settle for the next step.
    void TapAndWait(ScreenPoint point) {
        game.Tap(point);
        game.RunFor(1);
    }

    // Throws when the offer is empty or when its first piece is not a brick, which ends the test
    // like any other step that cannot be taken.
    SequencerItem& Offered() { return dynamic_cast<SequencerItem&>(*player.Offer().at(0)); }

    // Moves the first offered brick to a free place on the grid. The brick leaves the offer, so
    // the next call to Offered returns another one.
    SequencerItem& Buy() {
        SequencerItem& brick = Offered();
        EXPECT_TRUE(player.Place(brick, player.FindPlace(brick).value()));
        return brick;
    }

    void BuyMergeAndSell() {
        Choose("Got it!");
        Await("the shop", [this] { return player.CanShop(); });
        const int coins = player.Coins();
        SequencerItem& first = Buy();
        EXPECT_TRUE(player.Merge(Offered(), first));
        EXPECT_TRUE(player.Sell(Buy()));
        // Three bricks at 4 each are paid for, the merged one included, and the sale returns half
        // a price: 12 out, 2 back, 10 fewer coins in all.
        EXPECT_EQ(player.Coins(), coins - 3 * 4 + 2);
        // The second brick went into the first and the third was sold, so one is left.
        EXPECT_EQ(player.Bricks().size(), 1);
    }

    // The level-up interrupts the first wave, so "Tempo" has to be chosen before the shop comes
    // back with its second "Fight!".
    void LevelUpAndWin() {
        Choose("Fight!");
        Choose("Tempo");
        EXPECT_EQ(R::get->xpManager->GetCurrentBonusLevel("PlayheadSpeed_shop"), 1);
        Choose("Fight!");
        Choose("Claim x2");
        EXPECT_TRUE(IsTextShown("Victory!"));
        Choose("Got it!");
        EXPECT_EQ(Balance(CurrencyType::Soft), 60);
        // One wave's gain of 15 and not two, because the last wave wins the level without paying.
        EXPECT_EQ(Balance(CurrencyType::Energy), 15);
    }

    // The swipe brings up the page with the unit cards, which must be in view before the first
    // card's button is tapped. The second upgrade is bought on the skill wheel's tab, where the
    // menu then stays.
    void SpendTheWinnings() {
        game.Swipe(screenSize / 2.0f, {400, 0});
        game.RunFor(1);
        TapAndWait(*Menu().trackMenu->allUnitsCards.at(0)->upgradeButton);
        TapAndWait(Menu().tabBar->Tab(MainMenuTabType::SkillWheel));
        TapAndWait(*Menu().skillWheel->upgradeButton);
    }

    // Needs the win first, as the gift belongs to the progress track's first level. "Back"
    // appearing is the sign that the track has opened and its reward can be tapped.
    void CollectTheGift() {
        TapAndWait(*Menu().progressTrackMenu->cartel());
        AwaitText("Back");
        game.Tap(game.Find<ProgressTrackLine>().rewardContainer->gameObject());
        AwaitText("Continue");
        EXPECT_TRUE(IsTextShown("ranger"));
        Choose("Continue");
        Choose("Back");
    }

    void SwitchSoundsOff() {
        TapAndWait(game.Find("SettingsButton"));
        TapAndWait(*Menu().settings->sfx);
        TapAndWait(*Menu().settings->refHolder->baseButtonClose);
    }

    void LoseWithAnEmptyGrid() {
        // The menu was left on the skill wheel, and "Play" is on the main tab.
        TapAndWait(Menu().tabBar->Tab(MainMenuTabType::Main));
        Choose("Play");
        // Nothing is bought, so no unit stands between the brute and the keep.
        Choose("Fight!");
        Choose("No thanks");
        EXPECT_TRUE(IsTextShown("Defeat"));
    }

    void PauseAndGoHome() {
        Choose("Play");
        Choose("Fight!");
        TapAndWait(game.Find("PauseButton"));
        // The game's clock stands still here, yet "Home" must still react. Leaving has to set the
        // scale back to 1, or the stopped clock would follow the player into the menu.
        EXPECT_EQ(Time::Scale(), 0);
        Choose("Home");
        AwaitText("Play");
        EXPECT_EQ(Time::Scale(), 1);
    }

    // Looks up the managers and the save anew on each call, so nothing from before the restart is
    // compared by mistake. Only what has to outlast a restart belongs here.
    void ExpectAllThatWasEarned() {
        ProgressionSaveData& progression = *SaveManager::get->Data().Progression;
        // One win, then a loss and a level left halfway, neither of which may move it.
        EXPECT_EQ(R::get->maxLevelGlobal, 1);
        // Both balances end 10 below what the win left: 60 to 50 and 15 to 5.
        EXPECT_EQ(Balance(CurrencyType::Soft), 50);
        EXPECT_EQ(Balance(CurrencyType::Energy), 5);
        EXPECT_EQ(progression.GetTrackLevel("squire"), 1);
        EXPECT_EQ(progression.MenuSkillUpgradeLevel(), 1);
        EXPECT_THAT(R::get->progressTrackManager->GetUnlockedItemDatas(), Contains(&game.Data().Item("ranger")));
        EXPECT_FALSE(R::get->hasSFX);
    }

    static MainMenu& Menu() { return *R::get->mainMenu; }

    BoardPlayer player{game};
};

TEST_F(JourneyTest, FromTheFirstBootThroughEveryScreenToARestartThatKeepsEverything) {
    game.Start({.editData = UseSmallCampaign});
    BuyMergeAndSell();
    LevelUpAndWin();
    SpendTheWinnings();
    CollectTheGift();
    SwitchSoundsOff();
    LoseWithAnEmptyGrid();
    PauseAndGoHome();
    ExpectAllThatWasEarned();

    game.Restart();
    AwaitText("Play");
    // Gives a text that comes late the time to show up, so that its absence below means something.
    game.RunFor(1);
    EXPECT_FALSE(IsTextShown("Grow stronger"));
    ExpectAllThatWasEarned();
}

} // namespace
} // namespace fk
