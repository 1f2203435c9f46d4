#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace fk {

class InfoMessage;
class LoadingScreen;
class MainMenuHorizontalScroll;
class MainMenuMap;
class MainMenuTabBar;
class MenuTop;
class PopupSettings;
class ProgressTrackMenu;
class SkillWheelMenu;
class TrackDetailsPopup;
class TracksMenu;
class TutorialScreen;

/// The root of the menu scene, reached as `R::get->mainMenu`. It initialises the pages, bars and popups in a fixed
/// order, then opens the level page behind the loading cover.
class MainMenu : public Component {
public:
    Ref<MainMenuHorizontalScroll> horizontalScroll;
    Ref<MainMenuTabBar> tabBar;
    Ref<MenuTop> menuTop;
    Ref<MainMenuMap> map;
    Ref<SkillWheelMenu> skillWheel;
    Ref<TracksMenu> trackMenu;
    Ref<PopupSettings> settings;
    Ref<LoadingScreen> loadingScreen;
    Ref<InfoMessage> infoMessage;
    Ref<ProgressTrackMenu> progressTrackMenu;
    Ref<TrackDetailsPopup> popupTrack;
    Ref<TutorialScreen> menuTutorial;
    /// The width of one page.
    float ratioWidth = 0;

    void Init();
    void ShowSettings();
    void ShowInfoMessage(std::string text);
    void SetMenuTutorialShown();
    void ResetAllPanels();

private:
    Routine AnimTempLoading(int ID);
};

} // namespace fk
