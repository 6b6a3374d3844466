#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Soak {

/// Ends the run with that complaint unless the condition holds.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!condition)
        throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

} // namespace Soak
