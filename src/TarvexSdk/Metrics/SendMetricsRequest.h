#pragma once

#include "TarvexSdk/Metrics/MetricEvent.h"
#include "TarvexSdk/Metrics/MetricsSettingsService.h"

namespace TarvexSdk::Metrics {

/// The body of one upload.
struct SendMetricsRequest {
    MetricsSettings Identity;
    Engine::UtcTime DateTime;
    std::vector<MetricEvent> Metrics;

    /// The wire form: every field, in a fixed order, with no white space.
    std::string ToJson() const;
};

} // namespace TarvexSdk::Metrics
