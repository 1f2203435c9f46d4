/*
 * Starts the menu scene and passes requests on to its parts. The page width comes first, then the
 * pager, the tab bar that hooks onto the pager's pages, and the pages that hang their badges on
 * the tab bar.
 */
#include "game/menu/MainMenu.h"

#include "game/menu/MainMenuHorizontalScroll.h"
#include "game/menu/MainMenuTabBar.h"
#include "game/menu/collection/TracksMenu.h"
#include "game/menu/level/MainMenuMap.h"
#include "game/menu/settings/PopupSettings.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/menu/wheel/SkillWheelMenu.h"
#include "game/progress/SaveManager.h"
#include "game/ui/popups/TrackDetailsPopup.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/tutorial/LoadingScreen.h"
#include "game/ui/tutorial/TutorialScreen.h"
#include "game/ui/widgets/InfoMessage.h"

namespace fk {

void MainMenu::Init() {
    constexpr float canvasHeight = 2436;
    constexpr int levelPage = 1;
    // The pager and the tab bar size themselves by this, so it precedes their Init. A 1080 by 2340
    // screen gives 2436 / 2.167, about 1124.
    ratioWidth = canvasHeight / (screenSize.y / screenSize.x);

    horizontalScroll->Init();
    tabBar->Init();
    menuTop->Init();

    map->Init();
    skillWheel->Init();
    trackMenu->Init();

    settings->Init();
    infoMessage->Init();
    progressTrackMenu->Init();
    popupTrack->Init();

    StartRoutine(AnimTempLoading(levelPage));
    // Poses the buttons meanwhile; the jump to the level page poses them again.
    tabBar->UpdateStatusInstant();
}

// The jump waits until the cover is up, so that the player doesn't see the pages move.
Routine MainMenu::AnimTempLoading(int ID) {
    loadingScreen->Show(/*instant=*/true);
    co_await Seconds(0.6f);
    horizontalScroll->ScrollToScreenInstant(ID);
    loadingScreen->Hide(/*instant=*/false);
    if (!SaveManager::get->GetTutoSeen(TutorialScreen::MainMenuTutoName))
        menuTutorial->Show();
}

void MainMenu::ShowSettings() {
    settings->Show();
}

void MainMenu::ShowInfoMessage(std::string text) {
    infoMessage->Show(std::move(text));
}

void MainMenu::SetMenuTutorialShown() {
    SaveManager::get->SetTutoSeen(TutorialScreen::MainMenuTutoName);
}

void MainMenu::ResetAllPanels() {
    horizontalScroll->ResetAllTabs();
}

} // namespace fk
