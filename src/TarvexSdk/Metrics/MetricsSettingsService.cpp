/*
 * Gathers the identity that goes with an upload. GetSettings assembles it once and hands out
 * copies afterwards. The user id comes from the preference store and so lasts between runs, while
 * the session id is made with the process's own state.
 */
#include "TarvexSdk/Metrics/MetricsSettingsService.h"

#include "Engine/Core/Launch.h"
#include "TarvexSdk/Location/LocationManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::Metrics {
namespace {

using Progress::ProgressManager;

constexpr std::string_view UserIdKey = "user_id";

struct State {
    std::string sessionId = Random::NewGuid();
    std::optional<MetricsSettings> _metricsSettings;
};

} // namespace

Task<MetricsSettings> MetricsSettingsService::GetSettings() {
    auto& cached = Slot<State>()._metricsSettings;
    // Two callers can both pass this test while the lookup is pending; each then builds the
    // settings, and the later result stays. A country of "Unknown" is kept as well.
    if (!cached) {
        const Location::LocationInfo location = co_await Location::LocationManager::GetCountryAsync();
        cached = MetricsSettings{.AppId = TarvexSdkManager::SdkSettings().AppId,
                                 .Country = location.CountryName,
                                 .UserId = GetUserId(),
                                 .Platform = GetPlatform(),
                                 .Version = GetVersion(),
                                 .Session = SessionId()};
    }
    co_return *cached;
}

const std::string& MetricsSettingsService::SessionId() {
    return Slot<State>().sessionId;
}

std::string MetricsSettingsService::GetUserId() {
    if (ProgressManager::GetString(UserIdKey).empty()) {
        ProgressManager::SetString(UserIdKey, Random::NewGuid());
        // Saved at once, because an id lost before the next save would make the same install look
        // like a new user.
        ProgressManager::Save();
    }
    return ProgressManager::GetString(UserIdKey);
}

const std::string& MetricsSettingsService::GetPlatform() {
    return Services().device.platformName;
}

const std::string& MetricsSettingsService::GetVersion() {
    return Services().device.applicationVersion;
}

} // namespace TarvexSdk::Metrics
