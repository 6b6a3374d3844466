#pragma once

#include <algorithm>
#include <climits>

namespace Root::Helpers {

/// A sum that stops at the ends of the range instead of overflowing.
constexpr int SaturatingSum(int first, int second) {
    return int(std::clamp<long long>(static_cast<long long>(first) + second, INT_MIN, INT_MAX));
}

} // namespace Root::Helpers
