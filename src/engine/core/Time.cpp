/*
 * Advances both clocks by a clamped frame time and hands out the game time in whole physics steps.
 */
#include "engine/core/Time.h"

namespace fk {

Time::State Time::state;

void Time::BeginFrame(float realSeconds) {
    state.realDelta = std::clamp(realSeconds, 0.0f, longestFrame);
    state.delta = state.realDelta * state.scale;
    state.realNow += state.realDelta;
    state.now += state.delta;
    state.unstepped += state.delta;
    ++state.frame;
}

bool Time::TakeStep() {
    if (state.scale == 0 || state.unstepped < step)
        return false;
    // The remainder carries over to later frames: 0.05 s gives two steps and leaves about 0.01 s.
    state.unstepped -= step;
    return true;
}

} // namespace fk
