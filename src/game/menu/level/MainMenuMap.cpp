/*
 * Draws the selected level from the registry and passes taps back to it. The selection is kept in
 * the registry, not here, so each arrow first changes it there and then has SetupInstant read
 * everything again. Play shows the loading screen and starts the level a moment later.
 */
#include "game/menu/level/MainMenuMap.h"

#include "engine/core/Console.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/core/R.h"
#include "game/data/LevelData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuButtonTab.h"
#include "game/menu/level/MapEnemiesPreviewReference.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/progress/EconomyManager.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/tutorial/LoadingScreen.h"
#include "game/ui/widgets/Notification.h"

#include <fmt/core.h>

namespace fk {

void MainMenuMap::Init() {
    SetupInstant();
    MainMenuTab::Init();
}

void MainMenuMap::SetupInstant() {
    const R& registry = *R::get;
    // The arrows bound the selection: the right one goes at maxLevelGlobal and the left one at 0,
    // which is what lets the click handlers step without a check.
    rightArrowButton->SetObjectActive(registry.currentLevelGlobal < registry.maxLevelGlobal);
    leftArrowButton->SetObjectActive(registry.currentLevelGlobal != 0);
    // The index counts from 0, so level 0 reads "Chapter 1".
    chapterText->text = fmt::format("Chapter {}", SaturatingAdd(registry.currentLevelGlobal, 1));
    levelText->text = registry.GetNextLevelData()->levelName;
    enemiesPreview->Init();
    const int reward = registry.economyManager->LootsEconomy().GetEndGameWinAmount();
    rewardsValueText->text = fmt::format("{} <sprite name=Soft>", reward);
}

void MainMenuMap::SetupNotifs() {
    console::Log("SETUP NOTIFS MAP");
    // Needs at least one button in the list: at(0) throws on an empty one.
    Notification& trackBadge = *listSubScreensButtons.at(0)->notif;
    // Initialising it again would take a badge that shows off the screen.
    if (!trackBadge.IsSetUp())
        trackBadge.Init();
    trackBadge.SetNewChildNotif(R::get->mainMenu->progressTrackMenu->cartel()->notification);
    for (const Ref<ButtonCool>& button : listSubScreensButtons)
        GetButtonTab().SetNotificationChild(button->notif);
}

void MainMenuMap::ClickPreviousLevel() {
    PunchPanel();
    SetToPreviousLevel();
    // Must follow the step, because it redraws from the level that is current by then.
    SetupInstant();
}

void MainMenuMap::ClickNextLevel() {
    PunchPanel();
    SetToNextLevel();
    SetupInstant();
}

void MainMenuMap::PunchPanel() {
    constexpr TweenId punch("ChangeLevelPanelScale");
    // Finishes a punch still under way, so that quick taps don't start the next one from a scale
    // in mid-swing.
    tween::Complete(punch);
    tween::PunchScale(*panel, 0.1f, 0.5f, tween::outAndBack).Eased(Ease::InOutBack).Id(punch);
}

void MainMenuMap::ClickPlayButton() {
    R::get->mainMenu->loadingScreen->Show(/*instant=*/false);
    // Leaves the loading screen 0.3 seconds to come up, in unscaled time, so a changed game speed
    // doesn't stretch the wait.
    tween::DelayedCall(*this, 0.3f, [this] { LoadNextLevel(); }).Unscaled();
}

void MainMenuMap::OnClickProgressTrackButton() {
    R::get->mainMenu->progressTrackMenu->Show();
}

void MainMenuMap::LoadNextLevel() {
    R::get->LoadNextLevel();
}

void MainMenuMap::SetToNextLevel() {
    R::get->SetToNextLevel();
}

void MainMenuMap::SetToPreviousLevel() {
    R::get->SetToPreviousLevel();
}

} // namespace fk
