#pragma once

#include "TarvexSdk/Metrics/MetricEvent.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Metrics {

/// Queues what happens in the game, and uploads the queue as one batch every 15 s.
class MetricsManager {
public:
    static void AddEvent(std::string_view type, std::string_view subType = {}, std::string_view value = {});
    static void AddEvent(std::string_view type, std::string_view subType, std::string_view value,
                         const MetricParameters& parameters);
    /// Name the type at the call: `AddEvent("Type", MetricParameters{{"Name", name}})`.
    static void AddEvent(std::string_view type, const MetricParameters& parameters);
    /// With no map the parameters are sent as the text "null".
    static void AddEvent(std::string_view type, std::nullopt_t noParameters);

    /// The events that wait for the next upload, oldest first.
    static const std::vector<MetricEvent>& Queued();

    /// Starts the uploader. Only the first call of a process does anything.
    static void Initialize();
    /// Queues "FirstLaunch" once for each install.
    static void InitFirstLaunch();
    /// Uploads the queue now. After a failure the newest 50 events are queued again.
    static Task<> FlushAsync(CancellationToken token = {});
    /// Ends the uploader, and uploads what is left.
    static Task<> Stop();

    /// Seconds of play, summed over all runs.
    static float GlobalPlaytime();
    static void SetGlobalPlaytime(float seconds);
    static void IncreasePlaytime(float deltaSeconds);
    static void SavePlaytime();
};

} // namespace TarvexSdk::Metrics
