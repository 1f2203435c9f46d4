#pragma once

#include "game/menu/MainMenuTab.h"

#include <vector>

namespace fk {

class ButtonBase;
class ButtonCool;
class Label;
class MapEnemiesPreviewReference;

/// The level page: the selected level's chapter, name, enemies and reward, with arrows that step through the levels
/// reached so far.
class MainMenuMap : public MainMenuTab {
public:
    Ref<Label> chapterText;
    /// Punched when the level changes.
    Ref<Transform> panel;
    Ref<Label> levelText;
    Ref<Label> rewardsValueText;
    Ref<ButtonBase> leftArrowButton;
    Ref<ButtonBase> rightArrowButton;
    /// The first opens the progress track.
    std::vector<Ref<ButtonCool>> listSubScreensButtons;
    Ref<MapEnemiesPreviewReference> enemiesPreview;

    void Init() override;
    void SetupNotifs() override;
    void SetupInstant();
    void Hide() { SetObjectActive(false); }

    // An arrow is hidden where there is no level to step to, so these check no bounds.
    void ClickPreviousLevel();
    void ClickNextLevel();
    void ClickPlayButton();
    void OnClickProgressTrackButton();

    void LoadNextLevel();
    void SetToNextLevel();
    void SetToPreviousLevel();

private:
    void PunchPanel();
};

} // namespace fk
