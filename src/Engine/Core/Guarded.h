#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Logs the exception that is being handled as type Exception, with where it came from.
void LogCurrentException(std::string_view origin);

/// Runs `work`. An exception that leaves it is logged, and the caller goes on.
template <class Work>
void Guarded(std::string_view origin, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(origin);
    }
}

} // namespace Engine
