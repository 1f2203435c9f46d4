/*
 * Plays one game per seed, with a referee looking on after each of the player's frames, then
 * prints the faults of that seed and, at the end, the totals of all. One fault met under two seeds
 * counts twice.
 */
#include "Abuse.h"
#include "support/players/RandomPlayer.h"
#include "support/players/Referee.h"

#include <fmt/core.h>

namespace fk {

bool PlayAtRandom(int firstSeed, int seeds, std::int64_t framesEach) {
    std::map<std::string, int> screens;
    std::int64_t frames = 0;
    std::size_t faults = 0;
    for (int number = firstSeed; number < firstSeed + seeds; ++number) {
        fmt::print("Seed {}\n", number);
        const auto seed = static_cast<std::uint64_t>(number);
        GameDriver game;
        // The referee comes before the start and is read after the quit, so errors logged during
        // either count too.
        Referee referee(game);
        RandomPlayer player(game, {.seed = seed, .afterFrame = [&] { referee.CheckFrame(); }});
        game.Start({.seed = seed});
        if (seed % 2 == 0)
            player.SkipAhead();
        player.Play(framesEach);
        game.Quit();

        for (const auto& [fault, frame] : referee.faults)
            fmt::print("  frame {}: {}\n", frame, fault);
        for (const auto& [name, count] : referee.screens)
            screens[name] += count;
        frames += player.FramesPlayed();
        faults += referee.faults.size();
    }

    for (const auto& [name, count] : screens)
        fmt::print("{:7} x {}\n", count, name);
    fmt::print("{} frames, {} faults\n", frames, faults);
    return faults == 0;
}

} // namespace fk
