/*
 * Passes a page's requests to the tab bar, which finds the button by type, not by index.
 */
#include "game/menu/MainMenuTab.h"

#include "game/core/R.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuTabBar.h"

namespace fk {

void MainMenuTab::LockWithMessage(std::string text) {
    R::get->mainMenu->tabBar->LockWithMessage(type, std::move(text));
}

MainMenuButtonTab& MainMenuTab::GetButtonTab() const {
    return R::get->mainMenu->tabBar->GetButton(type);
}

} // namespace fk
