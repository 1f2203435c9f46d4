/*
 * Assembles the battle scene from the registry, the battlefield, the board, the HUD and the
 * cheats. `R` is added last, since its start-up initialises the others.
 */
#include "game/board/GameManager.h"
#include "scenes/Registry.h"
#include "scenes/Scenes.h"
#include "scenes/board/Board.h"
#include "scenes/cheats/Cheats.h"
#include "scenes/combat/Battlefield.h"
#include "scenes/hud/Hud.h"

namespace fk {

void BuildBattleScene(GameObject& root, const GameData& data, const LevelData* presetLevel) {
    GameObject& registry = BuildRegistry(root, data);
    BuildBattlefield(registry);
    BuildBoard(registry).currentLevelData = presetLevel;
    BuildHud(root, data);
    BuildCheatsMenu(root, data);
    FinishRegistry(registry, data, Mode::Game);
}

} // namespace fk
