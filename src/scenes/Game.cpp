/*
 * Loads the game's data and wraps the scene builders in closures for an engine to run. The
 * closures hold a reference to the data, not a copy, so the Game must outlive whatever calls them.
 */
#include "scenes/Game.h"

#include "game/core/OrvaneLogger.h"
#include "game/core/ReloadSceneSettings.h"
#include "game/data/DataLoader.h"
#include "game/progress/ProgressTrackManager.h"
#include "scenes/Catalog.h"
#include "scenes/Scenes.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fk {
namespace {

std::unique_ptr<GameData> LoadChecked(const std::string& assetsFolder) {
    LoadedData loaded = LoadGameData(DataSource::FromFolder(assetsFolder, MakeCatalog()));
    // Null data is what marks a failed load; the list of problems only supplies the message.
    if (!loaded.data)
        throw std::runtime_error(fmt::format("{}", fmt::join(loaded.problems, "\n")));
    return std::move(loaded.data);
}

} // namespace

Game::Game(const std::string& assetsFolder) : Game(LoadChecked(assetsFolder)) {}

Game::Game(std::unique_ptr<GameData> data) : data(std::move(data)) {}

Game::~Game() = default;

std::vector<Scene> Game::FreshScenes() const {
    ResetGameStatics();
    const GameData& shared = *data;
    const auto firstGame = [&shared](GameObject& root) {
        // Looked up when the scene is built, so changes made to the data before then count. There
        // must be at least one level.
        BuildBattleScene(root, shared, &shared.settings.levelsSettings.levels.front());
    };
    // The order must match the scene indices declared in Game, from 0 for "Boot" to 3 for "Game".
    return {
        {"Boot", [&shared](GameObject& root) { BuildBootScene(root, shared); }},
        {"MainMenu", [&shared](GameObject& root) { BuildMenuScene(root, shared); }},
        {"FirstGame", firstGame},
        {"Game", [&shared](GameObject& root) { BuildBattleScene(root, shared); }},
    };
}

void ResetGameStatics() {
    ReloadSceneSettings::currentLevelData = nullptr;
    ReloadSceneSettings::Clear();
    OrvaneLogger::Reset();
    ProgressTrackManager::onApplyExperience.Clear();
}

} // namespace fk
