#pragma once

#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace fk {

/// From here on, SIGTERM and SIGINT end the game as closing its window does.
void CatchQuitSignals();

/// Opens the window and plays the scenes, from the first, until it is closed, keeping the player's data in
/// `dataFolder`. The atlas's index must be loaded. What keeps the game from starting throws, with one line for the
/// player.
void PlayInWindow(std::vector<Scene> scenes, const std::string& assetsFolder, std::string dataFolder);

} // namespace fk
