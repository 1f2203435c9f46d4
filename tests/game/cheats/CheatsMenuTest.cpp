/*
 * Drives the cheats menu as a tester would, through taps, labels and typed text, then compares the
 * result with the game state, the save and the logged errors. Helpers open the menu, fill its
 * popups and enter a battle. Several cheats reload the scene, so the menu is looked up anew at
 * each use, and references kept from before a reload serve to prove that it happened.
 */
#include "game/cheats/CheatsMenu.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "game/board/GameManager.h"
#include "game/board/LootManager.h"
#include "game/cheats/CheatsDateTimeMenu.h"
#include "game/core/DateTimeManager.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/wheel/SkillWheelMenu.h"
#include "game/progress/SaveFormat.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/popups/PopupRefHolder.h"
#include "support/fixtures/MenuTest.h"
#include "support/players/BoardPlayer.h"

namespace fk {
namespace {

constexpr char cheatFailed[] = "Error in cheats menu :";

class CheatsMenuTest : public MenuTest {
protected:
    // Shows the button directly instead of tapping the corner sequence, which has a test of its
    // own.
    void OpenCheats(std::function<void(GameData&)> editData = {}) {
        Open(std::move(editData));
        Cheats().ShowButton();
        game.Tap(*Cheats().showButton);
    }

    /// Leaves time for a popup to come or go.
    void Press(std::string_view label) {
        game.TapText(label);
        game.RunFor(0.7f);
    }

    void Close(const PopupBase& popup) {
        game.Tap(*popup.refHolder->baseButtonClose);
        game.RunFor(0.3f);
    }

    // Types one backspace per byte of the present text before the new one, so an empty string just
    // clears the field. The count matches the characters as long as the text is ASCII.
    void Fill(const TextField& field, const std::string& text) {
        game.Tap(field);
        game.Type(std::string(field.text.size(), '\b') + text);
    }

    void Choose(const Dropdown& dropdown, std::string_view option) {
        game.Tap(dropdown);
        game.TapText(option);
    }

    /// 'L' and 'R' are the top corners; 'l' is just below the left one.
    void TapCorners(std::string_view corners) {
        for (const char corner : corners)
            game.Tap({corner == 'R' ? 910.0f : 215.0f, corner == 'l' ? 2180.0f : 2420.0f});
    }

    // Ends with the menu open again over the shop, so callers can press its entries at once. The
    // menu is hidden first and a few frames are stepped for the level to load.
    void GoToBattle() {
        Cheats().HideMenu();
        R::get->LoadNextLevel();
        game.Step(3);
        ASSERT_TRUE(player.WaitForShop());
        game.Tap(*Cheats().showButton);
    }

    static CheatsMenu& Cheats() { return *CheatsMenu::cheatsMenu; }
    static bool IsRevealed() { return Cheats().showButton->IsActiveInHierarchy(); }

    BoardPlayer player{game};
};

TEST_F(CheatsMenuTest, OnlyTheWholeCornerSequenceRevealsTheButtonWhichStaysUntilHidden) {
    Open();
    // A wrong tap resets the progress to nothing and does not count as a new first tap. The low
    // tap spoils the first try, the second L in a row the next one. The R after it is wrong too,
    // so the last three taps make LRL, and the RL that follows completes LRLRL.
    TapCorners("LRLRl"
               "LRLL"
               "RLRL");
    EXPECT_FALSE(IsRevealed());
    TapCorners("RL");
    EXPECT_TRUE(IsRevealed());

    Reopen();
    game.Tap(*Cheats().showButton);
    Press("Hide button");
    EXPECT_FALSE(IsRevealed());
    TapCorners("LRLRL");
    EXPECT_TRUE(IsRevealed());
    Press("Hide button");
    // Four of the five taps, after which the button must still be hidden on reopening.
    TapCorners("LRLR");
    Reopen();
    EXPECT_FALSE(IsRevealed());
}

// A gain is capped instead of overflowing: 120 plus 2147483647 stays at 2147483647. Typing -1
// empties the balance. A fraction, or a number too large for an int, is refused with one logged
// error and changes nothing.
TEST_F(CheatsMenuTest, GainsOrEmptiesTheChosenCurrencyAndRefusesWhatIsNoNumber) {
    OpenCheats();
    const struct {
        std::string typed;
        int balance;
        bool refused = false;
    } steps[] = {{"120", 120}, {"1.5", 120, true}, {"99999999999", 120, true}, {"2147483647", 2147483647}, {"-1", 0}};

    for (const auto& [typed, balance, refused] : steps) {
        SCOPED_TRACE(typed);
        // A refusal leaves the popup open, so it needs opening only after an accepted amount.
        if (!IsActive(*Cheats().gainCurrencyPopup))
            Press("Gain currency");
        Choose(*Cheats().currencyDropdown, "Energy");
        Fill(*Cheats().currencyAmountText, typed);
        Press("Gain");
        EXPECT_EQ(Balance(CurrencyType::Energy), balance);
        EXPECT_EQ(errors.Take(cheatFailed) == 1, refused);
        EXPECT_EQ(IsActive(*Cheats().gainCurrencyPopup), refused);
    }
}

TEST_F(CheatsMenuTest, MovesThroughTheLevelsAndCountsThePasses) {
    OpenCheats([](GameData& data) { data.settings.levelsSettings.levels.resize(5); });
    Press("Next level");
    EXPECT_TRUE(IsTextShown("Level 2"));

    Press("Jump to level");
    // The first pass has five levels and later ones four, which gives (level - 1) / 4 in whole
    // numbers: 5 and 8 are in pass 1, 9 in pass 2. The first value is the highest whose displayed
    // number, one more, still fits an int.
    for (const auto& [level, passes] : {std::pair(2'147'483'646, 536'870'911), {0, 0}, {5, 1}, {8, 1}, {9, 2}}) {
        Fill(*Cheats().selectLevelToGoToText, std::to_string(level));
        Press("Jump");
        EXPECT_EQ(R::get->currentLevelGlobal, level);
        EXPECT_EQ(R::get->maxLevelGlobal, level);
        EXPECT_EQ(R::get->gameLoop, passes);
    }
    for (const char* refused : {"-1", "two", ""}) {
        Fill(*Cheats().selectLevelToGoToText, refused);
        Press("Jump");
        EXPECT_EQ(errors.Take(cheatFailed), 1);
    }
    // The refused inputs have left the last good jump, to 9, in place.
    EXPECT_EQ(Progression().currentLevelGlobal, 9);
    EXPECT_TRUE(IsTextShown("Level 10"));
    EXPECT_EQ(FindComponents<CheatsMenu>(Search::IncludeInactive).size(), 1);
}

TEST_F(CheatsMenuTest, SetsTheSkillStepsAndRedrawsTheWheel) {
    OpenCheats();
    Press("Skill steps");
    // The upgrade button goes at the huge count and has to come back at 3, so the wheel is redrawn
    // in both directions.
    for (const int steps : {2147483647, 3}) {
        Fill(*Cheats().skillLevelText, std::to_string(steps));
        Press("Apply");
        EXPECT_EQ(Menu().skillWheel->upgradeButton->gameObject().IsActiveSelf(), steps == 3);
    }
    Fill(*Cheats().skillLevelText, "-2");
    Press("Apply");
    EXPECT_EQ(errors.Take(cheatFailed), 1);
    // Reopening shows that 3 was saved and that the refused -2 did not replace it.
    Reopen();
    EXPECT_EQ(Progression().MenuSkillUpgradeLevel(), 3);
}

TEST_F(CheatsMenuTest, AddsTheChosenBrickInALootPhaseOnly) {
    OpenCheats([](GameData& data) {
        data.settings.bricksSettings.availableItemsAtStart = {&data.Item("knight")};
        data.settings.progressTrackData.levelUnlocks = {{.item = &data.Item("knight")}, {.item = &data.Item("frog")}};
        // The gong is neither a starting item nor an unlock, yet it can be picked below.
        data.settings.bricksSettings.allItemsForCheats = {&data.Item("gong")};
    });
    Press("Add brick");
    EXPECT_EQ(Cheats().itemDropDown->Options().size(), 4);
    Press("Add to loot");
    EXPECT_EQ(errors.Take("Wrong game phase or mode baybay"), 1);
    Close(*Cheats().selectItemPopup);

    GoToBattle();
    Press("Add brick");
    Choose(*Cheats().itemDropDown, "gong");
    Press("Add to loot");
    const auto* added = player.Offer().back().As<SequencerItem>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Data(), &game.Data().Item("gong"));

    // Starting the wave ends the loot phase while the popup is still open, so the same button now
    // reports an error.
    R::get->game->StartNextWave();
    Press("Add to loot");
    EXPECT_EQ(errors.Take("Wrong game phase or mode baybay"), 1);
}

TEST_F(CheatsMenuTest, AJumpFromAStoppedBattlePlaysTheNewLevel) {
    OpenCheats();
    GoToBattle();
    // The popup has to open and take input while time stands still, and the jump must set the
    // scale back to 1.
    Time::SetScale(0);
    Press("Jump to level");
    Fill(*Cheats().selectLevelToGoToText, "2");
    Press("Jump");
    EXPECT_EQ(R::get->game->currentLevelData, &game.Data().settings.levelsSettings.levels[2]);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CheatsMenuTest, AForcedSpeedOutlastsAPause) {
    OpenCheats();
    // Ending with 1 checks that normal speed replaces a forced 10.
    for (const int speed : {3, 5, 10, 1}) {
        game.TapText("x" + std::to_string(speed));
        EXPECT_EQ(Time::Scale(), speed);
        // Zero stands for the pause. Restoring must bring back the forced speed, not plain 1.
        Time::SetScale(0);
        R::get->RestoreTimeScale();
        EXPECT_EQ(Time::Scale(), speed);
    }
}

TEST_F(CheatsMenuTest, ClearsTheSaveAndThePreferencesAndGoesOnWithTheFreshOnes) {
    OpenCheats();
    Give(CurrencyType::Soft, 777);
    Press("Next level");
    Press("Clear save");
    EXPECT_EQ(Balance(CurrencyType::Soft), 0);
    EXPECT_TRUE(IsTextShown("Level 1"));
    // The fallback of -1 comes back because the key is gone. The button stays visible for now and
    // disappears only at the reopening below.
    EXPECT_EQ(preferences::GetInt(preferenceKeys::cheatsMenuShowing, /*fallback=*/-1), -1);
    EXPECT_TRUE(IsRevealed());

    Give(CurrencyType::Soft, 4321);
    Press("View save");
    EXPECT_TRUE(IsTextShown("Copy"));
    Press("Copy");
    EXPECT_THAT(game.devices.clipboard, testing::HasSubstr("4321"));
    // The copied text must be the save as it is now, including the coins given after clearing.
    EXPECT_EQ(game.devices.clipboard, SaveToJson(SaveManager::get->Data()));
    Reopen();
    EXPECT_FALSE(IsRevealed());
}

TEST_F(CheatsMenuTest, TheConsoleShowsTheLogAcrossAReload) {
    OpenCheats();
    const Ref<R> firstScene = R::get;
    Press("Console");
    Press("Reload scene");
    console::Log("Still here");
    game.Step(2);
    EXPECT_FALSE(firstScene);
    EXPECT_TRUE(IsTextShown("Still here"));
}

TEST_F(CheatsMenuTest, TheClockOffsetIsPendingUntilValidated) {
    OpenCheats();
    const CheatsDateTimeMenu& clock = *Cheats().cheatsDateTimeMenu;
    Press("Date and time");
    Press("+10 min");
    Close(clock);
    // Closing without validating drops the 10 minutes. Had they been kept, the gap below would be
    // 23 hours and 10 minutes.
    EXPECT_EQ(DateTimeManager::GetTimeGap(), TimeSpan());

    Press("Date and time");
    Press("+1 day");
    Press("-1 hour");
    // A text that is no date shows a message and leaves the pending day minus one hour untouched.
    Fill(*clock.dateInputField, "soon");
    Press("Go to date");
    EXPECT_TRUE(IsTextShown("That is not a date"));
    const Ref<R> firstScene = R::get;
    Press("Validate");
    EXPECT_EQ(DateTimeManager::GetTimeGap(), TimeSpan::FromHours(23));
    EXPECT_FALSE(firstScene);

    Press("Date and time");
    EXPECT_FALSE(IsTextShown("That is not a date"));
    Fill(*clock.dateInputField, "2031-05-06 07:00");
    Press("Go to date");
    Press("Validate");
    // Today is the date at midnight, so the typed 07:00 does not appear in it.
    EXPECT_EQ(DateTimeManager::GetTodayDateTime(), DateTime::From(2031, 5, 6));

    Press("Date and time");
    Press("Reset");
    Press("Validate");
    EXPECT_EQ(DateTimeManager::GetTimeGap(), TimeSpan());
}

} // namespace
} // namespace fk
