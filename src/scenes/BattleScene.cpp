#include "game/board/GameManager.h"
#include "game/ui/screens/UIManager.h"
#include "scenes/Registry.h"
#include "scenes/Scenes.h"

namespace fk {

void BuildBattleScene(GameObject& root, const GameData& data, const LevelData* presetLevel) {
    GameObject& registry = BuildRegistry(root, data);
    registry.AddComponent<GameManager>().currentLevelData = presetLevel;
    root.CreateChild("UI").AddComponent<UIManager>();
    FinishRegistry(registry, data, Mode::Game);
}

} // namespace fk
