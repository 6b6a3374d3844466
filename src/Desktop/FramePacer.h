#pragma once

#include <chrono>

namespace Desktop {

/// Spaces frames evenly in real time.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    float WaitForFrame(float framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

} // namespace Desktop
