#include "Desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Desktop {

float FramePacer::WaitForFrame(float framesPerSecond) {
    using Seconds = std::chrono::duration<float>;
    // Counting on from when a frame was due keeps oversleeping from adding up; late frames are not caught up.
    _due += std::chrono::duration_cast<Clock::duration>(Seconds(1 / framesPerSecond));
    _due = std::max(_due, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(_last, now)).count();
}

} // namespace Desktop
