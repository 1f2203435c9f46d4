#include "scenes/Registry.h"
#include "scenes/Scenes.h"

namespace fk {

void BuildBootScene(GameObject& root, const GameData& data) {
    BuildSaveManager(root, data);
    BuildMainCamera(root);
}

} // namespace fk
