#pragma once

#include <string>
#include <vector>

// What the game and the level generator expect of data whose references all resolve. Each check appends its problems.

namespace fk {

class GameData;
struct DataSource;
struct LevelsSettings;

/// Everything but the waves.
void CheckAuthoredData(const GameData& data, const DataSource& source, std::vector<std::string>& problems);
void CheckWaves(const LevelsSettings& settings, std::vector<std::string>& problems);

} // namespace fk
