#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace Bench {

/// Runs from the moment that it is made, on one of the system's clocks.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : _clock(clock), _start(Now()) {}

    double Milliseconds() const { return Now() - _start; }

private:
    double Now() const {
        timespec time{};
        clock_gettime(_clock, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    }

    clockid_t _clock;
    double _start;
};

/// The value that so many in a hundred do not exceed. There must be at least one.
inline double Percentile(std::vector<double> values, std::size_t percent) {
    const auto place = values.begin() + std::ptrdiff_t((values.size() * percent + 99) / 100 - 1);
    std::ranges::nth_element(values, place);
    return *place;
}

} // namespace Bench
