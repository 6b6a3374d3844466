#pragma once

#include "Platform/Analytics.h"

namespace Desktop {

/// Writes what it is asked for to the log, and sends nothing.
class LoggedAnalytics : public Platform::Analytics {
public:
    void CheckAndFixDependencies(std::function<void(Platform::DependencyStatus)> done) override;
    Platform::AnalyticsApp& DefaultApp() override { return _app; }
    void SetCrashCollectionEnabled(bool enabled) override;
    void SetUncaughtExceptionsFatal(bool fatal) override;
    void LogEvent(std::string_view name,
                  const std::vector<Platform::AnalyticsParameter>& parameters) override;

private:
    Platform::AnalyticsApp _app{"Forecourt"};
};

} // namespace Desktop
