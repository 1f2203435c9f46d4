#include "host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace fk {

float FramePacer::WaitForFrame(int framesPerSecond) {
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Oversleeping is made up for, but a stall is not followed by a burst of frames.
    due = std::max(due + period, now);
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

} // namespace fk
