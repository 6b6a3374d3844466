#pragma once

#include <chrono>
#include <map>

namespace Drive {

/// How long frames took, in whole microseconds. Its size does not grow with their number.
class FrameTimes {
public:
    void Add(std::chrono::nanoseconds time) {
        ++_countByMicroseconds[std::chrono::round<std::chrono::microseconds>(time).count()];
        ++_count;
    }

    /// 0 with no frames.
    long Percentile(int percent) const {
        long seen = 0;
        for (const auto& [microseconds, count] : _countByMicroseconds) {
            seen += count;
            if (seen * 100 >= _count * percent)
                return microseconds;
        }
        return 0;
    }

    long Max() const { return Percentile(100); }

private:
    std::map<long, long> _countByMicroseconds;
    long _count = 0;
};

} // namespace Drive
