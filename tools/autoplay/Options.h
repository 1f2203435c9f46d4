/*
 * Holds what the command line asked for, with defaults for the rest. The trial is the pattern that
 * the survey copies and alters for each part, while the progress serves the part "level" alone.
 */
#pragma once

#include "players/Trials.h"

#include <optional>
#include <span>
#include <string>

namespace fk {

/// The command line.
struct Options {
    static constexpr char usage[] = R"(Usage: autoplay [PART] [OPTION VALUE]...
Without a part, plays them all but "level" and ends with every figure.
  first, idle, fresh   level 1, level 1 buying nothing, and level 10, on a fresh save
  plain                level 1 on a fresh save, played in the plainest way: the cheapest brick on the first
                       free cell, no merges, no rerolls, and the first card
  campaign             every level from a fresh save, spending between runs
  stalls               every wave against a melee-only and a healing-only board
  single               a campaign for each brick, buying no other
  level                one level, set up by --level, --tracks, --wheel and --progress
Options:
  --workers N          processes at a time (default: one for each core)
  --seeds N, --seed N  how many seeds to play, and the first
  --brick ID           the only brick, for "single" and "level"
  --trace 1            print a line for each wave
  --screenshots DIR    save pictures of each loot phase and wave
)";

    // Empty means every part but "level".
    std::string part;
    int workers = 1;
    /// Each part has a number of its own.
    std::optional<int> seeds;
    // Empty leaves the choice open: "single" then goes through all bricks, and "level" plays
    // without such a limit.
    std::string brick;
    // Its seed is the first one; parts that play several seeds count up from there.
    Trial trial;
    Progress progress;

    /// Throws the usage for what it cannot read.
    static Options Parse(std::span<char*> arguments);

    // "level" has to be named, because it depends on a setup that the other parts do not use.
    bool Wants(std::string_view name) const { return part == name || (part.empty() && name != "level"); }
};

} // namespace fk
