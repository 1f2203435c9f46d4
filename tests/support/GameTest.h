#pragma once

#include "support/EngineTest.h"
#include "support/GameDriver.h"

namespace fk {

/// The real game on an empty data folder, waiting for `game.Start`.
class GameTest : public testing::Test {
protected:
    ErrorWatch errors;
    GameDriver game;
};

} // namespace fk
