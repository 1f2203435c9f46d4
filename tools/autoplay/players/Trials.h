#pragma once

#include "players/RunRecord.h"
#include "players/Taste.h"
#include "support/driver/GameDriver.h"

#include <vector>

namespace fk {

/// A save to start from, as if it had been earned.
struct Progress {
    /// From 0.
    int level = 0;
    /// Of every brick.
    int trackLevel = 0;
    int wheelSteps = 0;
    /// The levels of the progress track that have been collected.
    int progressLevel = 0;
};

/// Who plays, on what, and what is kept of it. The same trial always goes the same way.
struct Trial {
    std::uint64_t seed = 1;
    Taste taste;
    Manner manner = Manner::Reference;
    std::function<void(GameData&)> editData;
    /// Prints a line for each wave.
    bool trace = false;
    /// An existing folder for pictures of each loot phase and wave; empty for none.
    std::string screenshots;
};

/// Starts the game at the menu's level page, on that save.
void StartInMenu(GameDriver& game, const Trial& trial, const Progress& progress);

/// One attempt at one level.
RunRecord PlayLevel(const Trial& trial, const Progress& progress = {});

/// Plays from a fresh save, spending between runs, until the last level is won or more than `mostRetries` runs in a row
/// are lost.
std::vector<RunRecord> PlayCampaign(const Trial& trial, int mostRetries);

} // namespace fk
