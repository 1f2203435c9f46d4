#pragma once

#include <algorithm>
#include <cstdint>

namespace fk {

/// The two clocks, in seconds since the engine started. Game time follows the time scale and stands still at 0; real
/// time always runs.
class Time {
public:
    /// The length of a physics step in game time.
    static constexpr float step = 0.02f;
    /// A longer stall counts as one frame of this length.
    static constexpr float longestFrame = 0.1f;

    /// The game time that this frame covers.
    static float Delta() { return state.delta; }
    static float RealDelta() { return state.realDelta; }
    static double Now() { return state.now; }
    static double RealNow() { return state.realNow; }
    static std::int64_t Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    /// Counts from the next frame on, except that 0 also puts off the physics steps that this frame has left.
    static void SetScale(float scale) { state.scale = std::max(scale, 0.0f); }

    static int TargetFrameRate() { return state.targetFrameRate; }
    static void SetTargetFrameRate(int rate) { state.targetFrameRate = rate; }

private:
    friend class Engine;

    struct State {
        float delta = 0;
        float realDelta = 0;
        double now = 0;
        double realNow = 0;
        double unstepped = 0;
        std::int64_t frame = 0;
        float scale = 1;
        int targetFrameRate = 60;
    };

    static void BeginFrame(float realSeconds);
    /// True for as long as a whole physics step is due.
    static bool TakeStep();

    static State state;
};

} // namespace fk
