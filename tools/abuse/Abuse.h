#pragma once

#include <cstdint>

// Each prints what it found, and answers whether the game stood up to it.

namespace fk {

/// Lets the random player loose on one fresh game for each seed. Even seeds start deep in the campaign.
bool PlayAtRandom(int firstSeed, int seeds, std::int64_t framesEach);

/// Kills a game that does nothing but save, and starts the next on what it left.
bool KillWhileSaving(int kills);

} // namespace fk
