#pragma once

#include <string>

namespace fk {

struct LevelsSettings;

/// The text of data/waves.json: what the generator made of each level, a spawn group to a line.
std::string FormatWavesFile(const LevelsSettings& settings);

} // namespace fk
