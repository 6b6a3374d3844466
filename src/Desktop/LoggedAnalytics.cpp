/*
 * Turns analytics calls into lines of the log and answers the dependency check at once.
 */
#include "Desktop/LoggedAnalytics.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace Desktop {

using Engine::Log;

// The callback runs before this returns, so whatever it uses must be ready before the call.
void LoggedAnalytics::CheckAndFixDependencies(std::function<void(Platform::DependencyStatus)> done) {
    done(Platform::DependencyStatus::Available);
}

void LoggedAnalytics::SetCrashCollectionEnabled(bool enabled) {
    Log::Info("analytics", fmt::format("Collect crashes: {}", enabled));
}

void LoggedAnalytics::SetUncaughtExceptionsFatal(bool fatal) {
    Log::Info("analytics", fmt::format("Uncaught exceptions are fatal: {}", fatal));
}

// Puts an event on one line: "sale" with a price of 3 becomes "sale price=3". The visitor formats
// whichever type a parameter holds.
void LoggedAnalytics::LogEvent(std::string_view name,
                               const std::vector<Platform::AnalyticsParameter>& parameters) {
    std::string line(name);
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                   parameter.value);
    Log::Info("analytics", line);
}

} // namespace Desktop
