/*
 * Shows the number of the level to be played and passes the start click on to the game manager.
 */
#include "game/ui/screens/MenuStart.h"

#include "engine/ui/Label.h"
#include "game/board/GameManager.h"
#include "game/core/R.h"

#include <fmt/core.h>

namespace fk {

void MenuStart::Show() {
    SetObjectActive(true);
    // The level is counted from 0, so 4 reads "Level 5".
    levelText->text = fmt::format("Level {}", SaturatingAdd(R::get->currentLevelGlobal, 1));
}

void MenuStart::ClickButtonStart() {
    R::get->game->StartGame();
}

} // namespace fk
