#include "game/menu/MainMenu.h"
#include "scenes/Registry.h"
#include "scenes/Scenes.h"

namespace fk {

void BuildMenuScene(GameObject& root, const GameData& data) {
    GameObject& registry = BuildRegistry(root, data);
    root.CreateChild("MainMenu").AddComponent<MainMenu>();
    FinishRegistry(registry, data, Mode::Menu);
}

} // namespace fk
