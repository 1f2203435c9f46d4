/*
 * Looks up shared battle objects through the registry at each call, so the registry and its links
 * must be set first.
 */
#include "game/combat/BattleAccess.h"

#include "game/board/GameManager.h"
#include "game/core/R.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/screens/UIManager.h"

namespace fk::battle {

BattleManager& Field() {
    return *R::get->game->battleManager;
}

MenuIngame& Hud() {
    return *R::get->ui->menuIngame;
}

Bank& TopBank() {
    return *R::get->ui->menuTop->bank;
}

} // namespace fk::battle
