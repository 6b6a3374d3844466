#pragma once

#include <string_view>

namespace TarvexSdk::Metrics {

class MetricsMediator {
public:
    /// Queues a metric of type `metricsName`, or `name` without one, and logs `name` with the analytics
    /// service.
    static void LogEvent(std::string_view name, std::string_view metricsName = {},
                         std::string_view subType = {});
};

} // namespace TarvexSdk::Metrics
