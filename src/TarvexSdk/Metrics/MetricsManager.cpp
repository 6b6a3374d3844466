/*
 * Collects events in one process-wide queue and posts them as JSON batches. AddEvent stamps an
 * event with the time and the playtime so far; FlushAsync takes the whole queue, adds the sender's
 * identity and posts it, and Requeue brings part of it back after an error. A detached loop
 * flushes from Initialize until Stop cancels it, waits for it and flushes once more. Playtime
 * lives in the same state and is carried between runs by ProgressManager.
 */
#include "TarvexSdk/Metrics/MetricsManager.h"

#include "Engine/Core/Launch.h"
#include "Engine/Http/Http.h"
#include "TarvexSdk/Metrics/SendMetricsRequest.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/Scripts/Json.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::Metrics {
namespace {

using Progress::ProgressManager;

constexpr std::string_view PlaytimeKey = "x_playtime";
constexpr std::string_view FirstLaunchKey = "x_metrics_init";
constexpr std::size_t EventsKeptAfterFailure = 50;

struct State {
    /// A float would stop counting frames after a few days of play.
    double globalPlaytime = 0;
    std::vector<MetricEvent> _savedMetrics;
    std::optional<CancellationTokenSource> _cancellationTokenSource;
    TaskHandle _runningTask;
};

void Queue(std::string_view type, std::string_view subType, std::string_view value, std::string parameters) {
    auto& state = Slot<State>();
    // Whole seconds, 12.9 becoming 12. The limit comes before the cast because converting a double
    // beyond the int range is undefined.
    const int playtime = int(std::min<double>(state.globalPlaytime, std::numeric_limits<int>::max()));
    state._savedMetrics.push_back({Clock::UtcNow(), std::string(type), std::string(subType),
                                   std::string(value), std::move(parameters), playtime});
}

std::string DeviceJson() {
    const Platform::Device& device = Services().device;
    const Json screen{{"Width", Launch().screenWidth},
                      {"Height", Launch().screenHeight},
                      {"RefreshRate", fmt::to_string(device.refreshRate)},
                      {"Dpi", std::round(double(device.dpi) * 100) / 100}};
    return CompactText({{"DeviceModel", device.model},
                        {"DeviceName", device.name},
                        {"OperatingSystem", device.operatingSystem},
                        {"Screen", screen}});
}

// Puts the newest events of a failed batch behind whatever was queued during the upload. Of 80
// events the first 30 are dropped and 50 return, which with the failure event makes 51. If those
// 51 fail too, the old failure event is the one dropped, so failures alone do not make the queue
// grow.
void Requeue(const std::vector<MetricEvent>& batch, const std::string& error) {
    Log::Error("metrics", error);
    MetricsManager::AddEvent("FailedToPushMetrics", error);
    auto& queue = Slot<State>()._savedMetrics;
    queue.insert(queue.end(), batch.end() - std::ptrdiff_t(std::min(batch.size(), EventsKeptAfterFailure)),
                 batch.end());
}

Task<> UploadLoop(CancellationToken token) {
    while (!token.IsCancelled()) {
        co_await Delay(15s, token);
        try {
            co_await MetricsManager::FlushAsync(token);
        } catch (const std::exception& error) {
            // Cancelling is how Stop ends the loop, so that error is not logged.
            if (std::string_view(error.what()).find("The operation was canceled") == std::string_view::npos)
                Log::Error("metrics service", error.what());
        }
    }
}

} // namespace

void MetricsManager::AddEvent(std::string_view type, std::string_view subType, std::string_view value) {
    Queue(type, subType, value, {});
}

// A repeated name keeps its last value. An empty list gives "{}", while the overload without
// parameters leaves the text empty.
void MetricsManager::AddEvent(std::string_view type, std::string_view subType, std::string_view value,
                              const MetricParameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, text] : parameters)
        object[name] = text;
    Queue(type, subType, value, CompactText(object));
}

void MetricsManager::AddEvent(std::string_view type, const MetricParameters& parameters) {
    AddEvent(type, {}, {}, parameters);
}

void MetricsManager::AddEvent(std::string_view type, std::nullopt_t) {
    Queue(type, {}, {}, "null");
}

const std::vector<MetricEvent>& MetricsManager::Queued() {
    return Slot<State>()._savedMetrics;
}

void MetricsManager::Initialize() {
    auto& state = Slot<State>();
    if (state._cancellationTokenSource)
        return Log::Info("MetricsService already initialized");
    state._runningTask = RunDetached(UploadLoop(state._cancellationTokenSource.emplace().Token()));
    // Restored before any event is queued here, so that "FirstLaunch" and "GameStart" carry the
    // stored playtime.
    SetGlobalPlaytime(ProgressManager::GetFloat(PlaytimeKey));
    InitFirstLaunch();
    AddEvent("GameStart");
}

void MetricsManager::InitFirstLaunch() {
    if (ProgressManager::GetInt(FirstLaunchKey) == 1)
        return;
    AddEvent("FirstLaunch", DeviceJson());
    // Not saved here: the flag reaches the disk with the next ProgressManager::Save.
    ProgressManager::SetInt(FirstLaunchKey, 1);
}

Task<> MetricsManager::FlushAsync(CancellationToken token) {
    // Emptied before the first wait: events added meanwhile go into the next batch, and a second
    // flush at the same time cannot send these twice.
    SendMetricsRequest request{.Metrics = std::exchange(Slot<State>()._savedMetrics, {})};
    if (request.Metrics.empty())
        co_return;
    request.Identity = co_await MetricsSettingsService::GetSettings();
    request.DateTime = Clock::UtcNow();
    const std::string body = request.ToJson();
    Log::Info("MetricsManager.metricsToSend: " + body);

    const std::string baseUrl = TarvexSdkManager::SdkSettings().MetricsUrl;
    // Without a URL the batch is logged and dropped, so the queue does not pile up.
    if (baseUrl.empty())
        co_return;
    const auto response = co_await Http::Fetch({baseUrl + "add", body, "application/json"}, 500ms, token);
    if (!response.error.empty())
        Requeue(request.Metrics, response.error);
}

Task<> MetricsManager::Stop() {
    auto& state = Slot<State>();
    if (state._cancellationTokenSource)
        state._cancellationTokenSource->Cancel();
    // A flush under way in the loop may still put failed events back, so the last flush has to
    // come after it. That one gets a fresh token, as the loop's is cancelled.
    co_await WaitUntil([&state] { return !state._runningTask.IsRunning(); });
    state._cancellationTokenSource.reset();
    co_await FlushAsync();
}

float MetricsManager::GlobalPlaytime() {
    return float(Slot<State>().globalPlaytime);
}

void MetricsManager::SetGlobalPlaytime(float seconds) {
    // NaN, infinite and negative values count as 0; a NaN would otherwise stay in the sum.
    Slot<State>().globalPlaytime = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void MetricsManager::IncreasePlaytime(float deltaSeconds) {
    Slot<State>().globalPlaytime += deltaSeconds;
}

void MetricsManager::SavePlaytime() {
    ProgressManager::SetFloat(PlaytimeKey, GlobalPlaytime());
}

} // namespace TarvexSdk::Metrics
