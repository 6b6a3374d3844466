/*
 * Sets up the attribution client and connects it, in Init and again after a pause once the SDK is
 * initialised. It uses the same user id as the metrics, so that both name the player alike.
 */
#include "TarvexSdk/Mmp/AttributionController.h"

#include "Engine/Core/Launch.h"
#include "Platform/Attribution.h"
#include "TarvexSdk/Metrics/MetricsSettingsService.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::Mmp {
namespace {

std::string ApiKey(const Platform::Device& device) {
    const auto& keys = TarvexSdkManager::SdkSettings().AttributionSettings;
    // On any other device the key is empty, and Connect then does nothing.
    return device.IsAndroid() ? keys.androidSdkKey : device.IsIPhone() ? keys.iosSdkKey : "";
}

void Connect() {
    const Platform::Services& services = Services();
    const std::string key = ApiKey(services.device);
    if (key.empty())
        return;
    Platform::AttributionClient& client = services.attribution->InstanceFor(key);
    client.SetCustomerUserId(Metrics::MetricsSettingsService::GetUserId());
    client.SetEventCaching(true);
    if (services.device.IsAndroid())
        client.SetAppStore(Platform::AppStore::AndroidStore);
    // Comes last, so that the connection starts with the id, caching and store already set.
    client.Connect();
}

} // namespace

void AttributionController::Init() {
    Connect();
}

void AttributionController::OnPause(bool paused) {
    if (!paused && TarvexSdkManager::IsInitialized())
        Connect();
}

} // namespace TarvexSdk::Mmp
