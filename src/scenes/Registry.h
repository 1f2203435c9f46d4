#pragma once

#include "game/core/R.h"

namespace fk {

class GameData;

/// Goes first in a scene, so that the save is loaded before anything else wakes. Only the first of a game stays.
void BuildSaveManager(GameObject& root, const GameData& data);

/// "Main Camera", in front of the world's origin.
Camera& BuildMainCamera(GameObject& parent);

/// Begins the menu or the battle scene: the registry's object with its managers, its camera and the sound manager. A
/// save manager comes with it, so that a game can start at any scene.
GameObject& BuildRegistry(GameObject& root, const GameData& data);

/// Ends that scene by adding `R` itself. Components wake in the order they were added, and its start-up initialises
/// all the others.
R& FinishRegistry(GameObject& registry, const GameData& data, Mode mode);

} // namespace fk
