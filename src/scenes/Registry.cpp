/*
 * Builds what the menu and battle scenes share, in two halves. BuildRegistry makes the object "R"
 * with its managers; the scene then adds its own parts, and FinishRegistry adds the `R` component.
 * Settings, economy and colours are handed over as pointers into the game's data, which must
 * therefore outlive the scene.
 */
#include "scenes/Registry.h"

#include "engine/draw/Camera.h"
#include "game/core/EventManager.h"
#include "game/core/HapticManager.h"
#include "game/core/SoundManager.h"
#include "game/data/GameData.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/SaveJSON.h"
#include "game/progress/SaveManager.h"

namespace fk {

void BuildSaveManager(GameObject& root, const GameData& data) {
    GameObject& object = root.CreateChild("SaveManager");
    auto& saves = object.AddComponent<SaveManager>();
    saves.GS = &data.settings;
    saves.saveJSON = object.AddComponent<SaveJSON>();
}

Camera& BuildMainCamera(GameObject& parent) {
    auto& camera = parent.CreateChild("Main Camera").AddComponent<Camera>();
    // Ten units back from the origin along z. The board later changes only the height, so this
    // distance stays.
    camera.transform().SetLocalPosition({0, 0, -10});
    return camera;
}

GameObject& BuildRegistry(GameObject& root, const GameData& data) {
    // Hangs from the root, not from the registry's object, and is made before it.
    BuildSaveManager(root, data);

    GameObject& registry = root.CreateChild("R");
    registry.AddComponent<EconomyManager>().GlobalConfig = &data.economy;
    registry.AddComponent<HapticManager>();
    registry.AddComponent<EventManager>();
    // Must be below the registry's object, because BuildBoard looks for the camera among its
    // children.
    BuildMainCamera(registry);

    auto& sounds = registry.CreateChild("SoundManager").AddComponent<SoundManager>();
    sounds.dicoSFX = data.sounds.dicoSFX;
    sounds.dicoLoops = data.sounds.dicoLoops;
    return registry;
}

R& FinishRegistry(GameObject& registry, const GameData& data, Mode mode) {
    R& added = registry.AddComponent<R>();
    added.mode = mode;
    added.GS = &data.settings;
    added.colors = &data.colors;
    return added;
}

} // namespace fk
