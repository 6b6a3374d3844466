/*
 * Queues the event as a metric first, then passes it to the analytics service. A standard
 * exception from there is caught and queued as a "MetricsMediatorError" event, so the metric
 * stands and the caller goes on.
 */
#include "TarvexSdk/Metrics/MetricsMediator.h"

#include "Engine/Core/Launch.h"
#include "Platform/Analytics.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace TarvexSdk::Metrics {

void MetricsMediator::LogEvent(std::string_view name, std::string_view metricsName,
                               std::string_view subType) {
    MetricsManager::AddEvent(metricsName.empty() ? name : metricsName, subType);
    try {
        Services().analytics->LogEvent(name, {});
    } catch (const std::exception& error) {
        MetricsManager::AddEvent("MetricsMediatorError", name, FullText(error));
    }
}

} // namespace TarvexSdk::Metrics
