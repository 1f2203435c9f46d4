#pragma once

#include "engine/draw/Sprite.h"
#include "game/core/R.h"
#include "game/data/GameData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuButtonTab.h"
#include "game/menu/MainMenuTabBar.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/SaveManager.h"
#include "game/ui/widgets/Notification.h"
#include "support/GameTest.h"

namespace fk {

/// The real menu scene, for a player who has seen its tutorial.
class MenuTest : public GameTest {
protected:
    /// Ends on the level page, with the cover gone.
    void Open(std::function<void(GameData&)> editData = {}) {
        game.Start({.scene = Game::menuScene, .editData = std::move(editData)});
        Menu().SetMenuTutorialShown();
        game.RunFor(openingTime);
    }

    /// Quits and comes back, with nothing but the save.
    void Reopen() {
        game.Restart(Game::menuScene);
        game.RunFor(openingTime);
    }

    void GoTo(MainMenuTabType page) {
        game.Tap(Tab(page));
        game.RunFor(glideTime);
    }

    static MainMenu& Menu() { return *R::get->mainMenu; }
    static MainMenuButtonTab& Tab(MainMenuTabType page) { return Menu().tabBar->Tab(page); }
    static bool HasBadge(MainMenuTabType page) { return Tab(page).notif->gameObject().IsActiveInHierarchy(); }
    static bool IsActive(const Component& component) { return component.gameObject().IsActiveInHierarchy(); }
    static int Balance(CurrencyType type) { return R::get->economyManager->GetValue(type); }
    static void Give(CurrencyType type, int amount) { R::get->economyManager->AddCurrency(type, amount); }
    static ProgressionSaveData& Progression() { return SaveManager::get->Data().Progression.value(); }

    static constexpr float openingTime = 1;
    static constexpr float glideTime = 0.6f;
};

} // namespace fk
