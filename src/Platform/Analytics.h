#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

/// Whether the analytics service can run on this device, or why not.
enum class DependencyStatus { Available, Disabled, Missing, Outdated };

std::string_view NameOf(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// The application as the analytics service knows it.
struct AnalyticsApp {
    std::string name;
};

/// The analytics and crash-report service. Any call may throw while the service is not available.
class Analytics {
public:
    /// The name of the service's standard login event.
    static constexpr std::string_view LoginEvent = "login";

    virtual ~Analytics() = default;

    /// Calls `done` once, from any thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual AnalyticsApp& DefaultApp() = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Platform
