/*
 * Plays one mid-campaign level under five seeds and compares the time that passed in the game with
 * the wall time it took. Each seed gets a fresh game, and starting it and going through the menu
 * stay off the clock.
 */
#include "Benchmark.h"
#include "Memory.h"
#include "Saves.h"
#include "Timings.h"

#include "engine/core/Time.h"
#include "players/LevelPlayer.h"
#include "players/MenuPlayer.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr int seeds = 5;

// The reference player's own thinking is on the clock too.
std::vector<Figure> Measure() {
    Timings levels;
    double secondsPlayed = 0;
    int wavesCleared = 0;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        GameDriver game;
        StartInMenu(game, {.seed = seed}, midCampaign);
        MenuPlayer(game).StartLevel();
        const double start = Time::RealNow();
        levels.Time([&] { wavesCleared += LevelPlayer(game).Play().wavesCleared; });
        secondsPlayed += Time::RealNow() - start;
    }
    Remark(fmt::format("Level {}, {} waves and {:.0f} s of play on average: {}", midCampaign.level + 1,
                       wavesCleared / seeds, secondsPlayed / seeds, levels.Summary()));
    // Play is in seconds and the total in milliseconds: 300 s played in 1500 ms is a speedup of
    // 200.
    return {{"sim_speedup", 1000 * secondsPlayed / levels.Total()}, {"memory_mb", PeakResidentMegabytes()}};
}

const Benchmark benchmark("level", Measure);

} // namespace
} // namespace fk
