/*
 * Runs the cheats panel: a tap sequence reveals its button, opening the panel fills its lists, and
 * each cheat then acts on the current scene's registry or on the save. Most cheats that can fail
 * run inside `Attempt`, which turns an exception into a console error. Those that replace the
 * save's level or wipe the save write first, reload the scene, and refresh the level text once the
 * old registry is gone.
 */
#include "game/cheats/CheatsMenu.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/platform/Devices.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ConsoleView.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/board/GameManager.h"
#include "game/board/LootManager.h"
#include "game/cheats/CheatsDateTimeMenu.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/R.h"
#include "game/core/ReloadSceneSettings.h"
#include "game/core/U.h"
#include "game/data/EnumNames.h"
#include "game/data/GameSettings.h"
#include "game/data/ItemData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/wheel/SkillWheelMenu.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/SaveFormat.h"
#include "game/progress/SaveManager.h"

#include <fmt/core.h>

#include <iterator>
#include <stdexcept>

namespace fk {
namespace {

/// As a share of the screen.
constexpr Vec2 cornerSize{0.2f, 0.1f};

// Nothing is rolled back: steps taken before the throw stay done, so a cheat should read and check
// its input before it writes. Only exceptions derived from `std::exception` are caught.
template <class Cheat>
void Attempt(Cheat cheat) {
    try {
        cheat();
    } catch (const std::exception& failure) {
        console::Error(fmt::format("Error in cheats menu :{}", failure.what()));
    }
}

/// Throws unless the field holds a whole number from 0 up.
int CountIn(const TextField& field) {
    const int count = U::ToInt(field.text);
    if (count < 0)
        throw std::out_of_range(fmt::format("{} is negative", count));
    return count;
}

std::optional<CheatsInputTypes> CornerAt(Vec2 point) {
    // Shares of the screen, with y growing upward. On a 1000 by 2000 screen, (150, 1900) gives
    // 0.15 and 0.95, which is the top left; anything below y 1800 is no corner.
    const Vec2 share = point / screenSize;
    if (share.y < 1 - cornerSize.y)
        return std::nullopt;
    if (share.x < cornerSize.x)
        return CheatsInputTypes::TopLeft;
    if (share.x > 1 - cornerSize.x)
        return CheatsInputTypes::TopRight;
    return std::nullopt;
}

/// Every pass through the list but the first leaves its first level out.
int PassesBefore(int level, int levelCount) {
    // With 10 levels, 0 to 9 give 0, 10 to 18 give 1, and 19 gives 2, as later passes are 9 long.
    // A single level is handled apart because the division would be by zero.
    if (levelCount <= 1)
        return level;
    return level < levelCount ? 0 : 1 + (level - levelCount) / (levelCount - 1);
}

} // namespace

void CheatsMenu::Awake() {
    canvasGroup->alpha = 1;
    // A scene loaded again may bring its own copy of the menu. That copy leaves before it touches
    // the shared pointer or the preferences.
    if (cheatsMenu) {
        gameObject().Destroy();
        return;
    }
    gameObject().KeepAcrossScenes();
    cheatsMenu = this;

    Attempt([this] {
        // Goes through `RevealButton` so that `isOn`, the tap count and the button agree with the
        // stored preference from the start.
        RevealButton(preferences::GetInt(preferenceKeys::cheatsMenuShowing) == 1);
        HideMenu();
        jumpToLevelPopup->Init();
        gainCurrencyPopup->Init();
        saveJsonDisplayerPopup->Init();
        cheatsDateTimeMenu->Init();
        selectItemPopup->Init();
        skillLevelPopup->Init();
    });
}

void CheatsMenu::Update() {
    if (!isOn && input::PointerPressed())
        Attempt([this] { FollowCornerTap(input::PointerPosition()); });
}

void CheatsMenu::FollowCornerTap(Vec2 point) {
    const CheatsInputTypes expected = inputsToShow.at(inputsDoneCount);
    // A wrong tap starts the sequence over and doesn't count as its first tap. If left, left,
    // right is expected, a third left resets the count to 0, and all three taps are needed again.
    if (CornerAt(point) != expected) {
        inputsDoneCount = 0;
        return;
    }
    console::Log(expected == CheatsInputTypes::TopLeft ? "Click top left" : "Click top right");
    if (++inputsDoneCount == std::ssize(inputsToShow))
        ShowButton();
}

// Resetting the count matters after a full sequence, when it equals the list's size and `at` in
// `FollowCornerTap` would throw on the next tap.
void CheatsMenu::RevealButton(bool revealed) {
    isOn = revealed;
    inputsDoneCount = 0;
    preferences::SetInt(preferenceKeys::cheatsMenuShowing, revealed ? 1 : 0);
    showButton->SetActive(revealed);
}

void CheatsMenu::ShowMenu() {
    menuCont->SetActive(true);
    ListCurrencies();
    ListItems();
    Refresh();
}

void CheatsMenu::HideMenu() {
    menuCont->SetActive(false);
}

void CheatsMenu::ListCurrencies() {
    std::vector<Dropdown::Option> options;
    for (const CurrencyType type : EnumValues<CurrencyType>())
        options.push_back({ToString(type), R::get->economyManager->GetCurrency(type).icon});
    currencyDropdown->SetOptions(std::move(options));
}

void CheatsMenu::ListItems() {
    // Assigned, not appended, so that opening the menu again starts a fresh list. The options
    // below are built from it one for one, because `AddItemToLoot` uses the chosen index on
    // `allItems`.
    allItems = gs->bricksSettings.availableItemsAtStart;
    for (const ProgressTrackReward& reward : gs->progressTrackData.levelUnlocks)
        if (reward.rewardType == ProgressTrackReward::RewardType::Item)
            allItems.push_back(reward.item);
    std::ranges::copy(gs->bricksSettings.allItemsForCheats, std::back_inserter(allItems));

    std::vector<Dropdown::Option> options;
    for (const ItemData* item : allItems)
        options.push_back({item->id, item->Icon});
    itemDropDown->SetOptions(std::move(options));
}

void CheatsMenu::Refresh() {
    // Levels count from 0 but are shown from 1, and the addition stops at the largest integer
    // instead of overflowing.
    globalLevelText->text = fmt::format("Level {}", SaturatingAdd(R::get->currentLevelGlobal, 1));
}

void CheatsMenu::ReloadCurrentScene() {
    Attempt([] {
        // Whatever stopped time goes with the scene, and nothing in the next one would start it again.
        if (Time::Scale() == 0)
            R::get->RestoreTimeScale();
        World::Current().LoadScene(World::Current().ActiveSceneIndex());
    });
}

void CheatsMenu::OpenSelectItemPopup() {
    selectItemPopup->Show();
}

void CheatsMenu::AddItemToLoot() {
    if (R::get->mode != Mode::Game || R::get->game->phase != Phase::Loot) {
        console::Error("Wrong game phase or mode baybay");
        return;
    }
    R::get->game->lootManager->AddToLootFromCheats(allItems.at(itemDropDown->Value()));
}

void CheatsMenu::OpenGainCurrencyPopup() {
    gainCurrencyPopup->Show();
}

void CheatsMenu::ClickGainCurrencyButton() {
    Attempt([this] {
        // The label is turned back into the enum, so it has to stay the text that `ToString` gave
        // in `ListCurrencies`. Another label adds nothing, and the popup still closes.
        if (const auto type = ParseEnum<CurrencyType>(currencyDropdown->captionText->text)) {
            EconomyManager& economy = *R::get->economyManager;
            const std::string& typed = currencyAmountText->text;
            // The digits after a minus sign are ignored: with 250 held, "-5" adds -250 and leaves
            // 0.
            const int amount = typed.starts_with('-') ? -economy.GetValue(*type) : U::ToInt(typed);
            economy.AddCurrency(*type, amount, PlacementTransaction::Cheat);
        }
        gainCurrencyPopup->Hide(/*instant=*/false);
    });
}

void CheatsMenu::ProgressByOneLevel() {
    Attempt([this] {
        R::get->CompleteCurrentLevel();
        Refresh();
    });
}

void CheatsMenu::OpenJumpToLevelPopup() {
    jumpToLevelPopup->Show();
}

void CheatsMenu::OnClickJumpToLevelButton() {
    Attempt([this] { JumpToLevel(CountIn(*selectLevelToGoToText)); });
}

void CheatsMenu::JumpToLevel(int level) {
    Attempt([&] {
        // Read before anything is written, so a bad number leaves the save and the scene as they
        // were.
        if (level < 0)
            level = CountIn(*selectLevelToGoToText);
        const int levelCount = gs->levelsSettings.GetLevelsCount();
        SaveManager::get->SetLevelValues(
            {.currentLevelGlobal = level, .gameLoop = PassesBefore(level, levelCount), .maxLevelGlobal = level});
        // A battle would otherwise start again on the waves of the level it was handed.
        ReloadSceneSettings::currentLevelData = &gs->levelsSettings.levels[level % levelCount];
        ReloadCurrentScene();
        StartRoutine(RefreshInNextScene());
    });
}

Routine CheatsMenu::RefreshInNextScene() {
    // The reference turns false once the old scene's registry is destroyed. Refreshing earlier
    // would show the old level. The wait can span the reload because this menu is kept across
    // scenes.
    const Ref<R> leaving = R::get;
    while (leaving)
        co_await NextFrame();
    Refresh();
}

void CheatsMenu::OpenSkillLevelPopup() {
    skillLevelPopup->Show();
}

void CheatsMenu::ApplySkillLevel() {
    Attempt([this] {
        SaveManager::get->Data().Progression->SetMenuSkillUpgradeLevel(CountIn(*skillLevelText));
        // The new level is saved in every mode, but the wheel is set up again only in the menu,
        // where it is shown.
        if (R::get->mode == Mode::Menu)
            R::get->mainMenu->skillWheel->Init();
    });
}

void CheatsMenu::SetTimeTox1() {
    // The forced value has to be cleared as well as the scale, or the registry would still hold
    // the last forced speed.
    R::get->cheatForceTimeScale = R::noForcedTimeScale;
    Time::SetScale(1);
}

void CheatsMenu::ForceTimeScale(int scale) {
    R::get->cheatForceTimeScale = scale;
    Time::SetScale(static_cast<float>(scale));
}

void CheatsMenu::OpenDateTimeCheatsMenu() {
    cheatsDateTimeMenu->Show();
}

void CheatsMenu::ClearSave() {
    Attempt([this] {
        preferences::DeleteAll();
        SaveManager::get->DeleteSave();
        // Drops the level that an earlier jump may have left here, so that it isn't carried past
        // the wipe.
        ReloadSceneSettings::currentLevelData = nullptr;
        ReloadCurrentScene();
        StartRoutine(RefreshInNextScene());
    });
}

void CheatsMenu::InstantiateDebugConsole() {
    Instantiate(debugConsole);
}

void CheatsMenu::ShowSaveProgressionStateDebugger() {
    saveJsonDisplayerPopup->Show();
    saveJsonDisplayerText->text = SaveToJson(SaveManager::get->Data());
}

void CheatsMenu::CopySaveText() {
    // Copies the text as last displayed, so `ShowSaveProgressionStateDebugger` has to run again to
    // pick up later changes to the save.
    Devices::Current().CopyToClipboard(saveJsonDisplayerText->text);
}

} // namespace fk
