#pragma once

#include <chrono>

namespace fk {

/// Spaces frames evenly by sleeping between them. Where the display already holds them back, it never has to.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

} // namespace fk
