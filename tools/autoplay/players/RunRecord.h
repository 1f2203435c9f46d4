#pragma once

namespace fk {

/// What happened in one attempt at a level. Plain bytes, so that it can pass between processes.
struct RunRecord {
    /// From 0.
    int level = 0;
    // The progress that the player came with.
    int wheelSteps = 0;
    int progressLevel = 0;

    bool won = false;
    /// A wave outlasted the player's patience, which ended the run.
    bool stalled = false;
    int wavesCleared = 0;
    // In game time.
    float seconds = 0;
    float firstWaveSeconds = 0;
    float longestWaveSeconds = 0;
    int lowestLife = 0;
    int mostMinions = 0;
    int mostEnemies = 0;

    int lootPhases = 0;
    /// Those whose free offer held something that the player could pay for and find room for.
    int lootPhasesWithAChoice = 0;
    int purchases = 0;
    int merges = 0;
    int rerolls = 0;
    int sales = 0;
    int levelUps = 0;
    // The board of the last wave.
    int frets = 0;
    int cells = 0;

    /// Back in the menu, a track level or a step of the wheel was within reach.
    bool couldBuyAfterwards = false;
    int errorsLogged = 0;
};

} // namespace fk
