/*
 * Measures what a frame costs in battles of 50 to 1600 units. CostOf warms a battle up, times its
 * frames and returns the figures that Measure names.
 */
#include "Benchmark.h"
#include "EndlessBattle.h"
#include "Timings.h"

#include <fmt/core.h>

namespace fk {
namespace {

/// Longer than the effects that the dead leave behind, so that their number has levelled off.
constexpr int warmUpFrames = 600;
constexpr int timedFrames = 900;

struct Cost {
    double mean = 0;
    double p99 = 0;
    double drawCalls = 0;
};

Cost CostOf(int unitCount) {
    EndlessBattle battle(unitCount);
    for (int frame = 0; frame < warmUpFrames; ++frame)
        battle.PlayFrame();
    // Leaves the draw calls of the warm-up out of the figure.
    battle.drawCalls = 0;

    Timings frames;
    int projectiles = 0;
    for (int frame = 0; frame < timedFrames; ++frame) {
        frames.Time([&] { battle.PlayFrame(); });
        // Added up outside the timed call. The remark divides the sum by the 900 frames, rounding
        // down.
        projectiles += battle.projectiles;
    }
    Remark(fmt::format("A battle of {} units and {} projectiles, spawning included: {}", unitCount,
                       projectiles / timedFrames, frames.Summary()));
    return {.mean = frames.Mean(), .p99 = frames.Percentile(99), .drawCalls = static_cast<double>(battle.drawCalls)};
}

std::vector<Figure> Measure() {
    // Played once and kept, because three figures come from this battle.
    const Cost usual = CostOf(200);
    return {{"battle_50_frame_ms", CostOf(50).mean},   {"battle_200_frame_ms", usual.mean},
            {"battle_200_p99_ms", usual.p99},          {"battle_200_draw_calls", usual.drawCalls},
            {"battle_800_frame_ms", CostOf(800).mean}, {"battle_1600_frame_ms", CostOf(1600).mean}};
}

// Its constructor registers the workload before main runs.
const Benchmark benchmark("battle", Measure);

} // namespace
} // namespace fk
