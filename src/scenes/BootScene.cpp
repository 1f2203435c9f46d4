/*
 * Builds a small scene of a save manager, a camera and a loading cover that is told to load the
 * menu by itself.
 */
#include "scenes/Game.h"
#include "scenes/Registry.h"
#include "scenes/Scenes.h"
#include "scenes/theme/LoadingCover.h"

namespace fk {

// The loading screen has its own copy of this index, so the two must change together.
static_assert(LoadingScreen::firstGameplaySceneID == Game::firstGameScene);

void BuildBootScene(GameObject& root, const GameData& data) {
    BuildSaveManager(root, data);
    BuildMainCamera(root);

    LoadingScreen& cover = BuildLoadingCover(root);
    cover.shouldAutoLoadScene = true;
    cover.autoLoadSceneID = Game::menuScene;
}

} // namespace fk
