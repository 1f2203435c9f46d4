#pragma once

#include "support/driver/GameDriver.h"

#include <array>
#include <cstddef>

namespace fk {

/// The real battle scene, held at a number of fighting units: the fallen are replaced and the air is kept full of
/// volleys from the board. The base cannot fall and no level-up interrupts it.
class EndlessBattle {
public:
    EndlessBattle(int unitCount, std::uint64_t seed = 1);

    void PlayFrame();

    GameDriver& Game() { return game; }

    int projectiles = 0;
    std::size_t drawCalls = 0;

private:
    void ThrowFromTheBoard();

    GameDriver game;
    int perSide;
};

} // namespace fk
