/*
 * Assembles the menu scene: the registry, then an overlay with the MainMenu component, its pages,
 * its overlays and the cheats, and `R` last. The helpers fill in the references that MainMenu
 * holds to its parts. Their order matters, because later steps use what earlier ones stored there.
 */
#include "game/cheats/CheatsMenu.h"
#include "game/data/GameData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/settings/PopupSettings.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/ui/widgets/InfoMessage.h"
#include "scenes/Registry.h"
#include "scenes/Scenes.h"
#include "scenes/cheats/Cheats.h"
#include "scenes/hud/DetailsPopup.h"
#include "scenes/hud/TopBar.h"
#include "scenes/menu/Pager.h"
#include "scenes/menu/Pages.h"
#include "scenes/menu/ProgressTrackScreen.h"
#include "scenes/menu/SettingsPopup.h"
#include "scenes/theme/LoadingCover.h"
#include "scenes/theme/Messages.h"
#include "scenes/theme/Tutorials.h"

namespace fk {
namespace {

void AddPages(MainMenu& menu, const GameSettings& settings) {
    Backdrop(menu, theme::skyTop, theme::skyBottom, Stretch(0, 0, 0, tabBarHeight));
    MainMenuHorizontalScroll& pager = BuildPager(menu);
    MainMenuTabBar& bar = BuildTabBar(menu);
    menu.horizontalScroll = pager;
    menu.tabBar = bar;

    // Each page is followed by its own tab, which keeps the two rows in the same order: tracks,
    // battle, skills. A new page needs its tab at the same place.
    menu.trackMenu = BuildTracksPage(AddPage(pager, "TracksPage"));
    AddTab(bar, "Tracks", "units/knight");
    menu.map = BuildLevelPage(AddPage(pager, "LevelPage"), settings.levelsSettings);
    AddTab(bar, "Battle", "icons/sword");
    menu.skillWheel = BuildWheelPage(AddPage(pager, "WheelPage"), settings.statSettings);
    AddTab(bar, "Skills", "icons/star");
}

void AddOverlays(MainMenu& menu) {
    // The top bar has to come before the cartel, which is built as its child and not as the
    // menu's.
    menu.menuTop = BuildTopBar(menu, Mode::Menu);
    menu.menuTop->experienceCartel = BuildProgressCartel(*menu.menuTop, ProgressCartelPlace());
    menu.progressTrackMenu = BuildProgressTrackScreen(menu);
    menu.popupTrack = BuildDetailsPopup(menu);
    menu.settings = BuildSettingsPopup(menu);
    menu.infoMessage = BuildToast(menu);
    menu.menuTutorial = BuildMenuTutorial(menu);
    // The button calls back into the menu, so the tutorial must already be built and stored.
    menu.menuTutorial->buttonContinue->callback.Add(menu, &MainMenu::SetMenuTutorialShown);
    menu.loadingScreen = BuildLoadingCover(menu);
}

// Gives the settings popup the cheats menu that will last. AddOverlays must have run, since it
// sets `settings`. With no earlier cheats menu registered, the popup gets the one just built;
// otherwise it gets the registered one, because a reference to the new one would soon point at a
// destroyed object.
void AddCheats(GameObject& root, MainMenu& menu, const GameData& data) {
    const Ref<CheatsMenu> built = BuildCheatsMenu(root, data);
    // This scene's own destroys itself when an earlier one lives.
    menu.settings->cheatsMenu = CheatsMenu::cheatsMenu ? CheatsMenu::cheatsMenu : built;
}

} // namespace

void BuildMenuScene(GameObject& root, const GameData& data) {
    GameObject& registry = BuildRegistry(root, data);
    auto& menu = Overlay(root, "MainMenu", theme::order::pages).AddComponent<MainMenu>();
    AddPages(menu, data.settings);
    AddOverlays(menu);
    AddCheats(root, menu, data);
    FinishRegistry(registry, data, Mode::Menu);
}

} // namespace fk
