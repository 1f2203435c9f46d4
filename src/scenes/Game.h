#pragma once

#include "engine/scene/World.h"

#include <memory>
#include <string>
#include <vector>

namespace fk {

class GameData;

/// The whole game, as the program and the headless driver see it: its data, and the scenes to hand to an engine. It
/// outlives that engine.
class Game {
public:
    // The build indices of the scenes.
    static constexpr int bootScene = 0;
    static constexpr int menuScene = 1;
    /// The battle scene with the first level preset, for a player who has never played.
    static constexpr int firstGameScene = 2;
    static constexpr int battleScene = 3;

    /// Loads and checks the data; the atlas must be loaded already. Bad data throws, with one line for each problem.
    explicit Game(const std::string& assetsFolder);
    explicit Game(std::unique_ptr<GameData> data);
    ~Game();

    /// Tests and tools may retune it before they start an engine.
    GameData& Data() const { return *data; }

    /// The scene list for a new engine, which may start at any of them. Whatever an earlier game left behind in this
    /// process is forgotten.
    std::vector<Scene> FreshScenes() const;

private:
    std::unique_ptr<GameData> data;
};

/// Puts back every static of the game that outlives its objects. A static `Ref` needs no help.
void ResetGameStatics();

} // namespace fk
