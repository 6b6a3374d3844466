/*
 * Logs the calls made on the attribution client, which is the same object as the service and is
 * reached through InstanceFor.
 */
#include "Desktop/LoggedAttribution.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace Desktop {

using Engine::Log;

void LoggedAttribution::SetCustomerUserId(const std::string& userId) {
    Log::Info("attribution", "User " + userId);
}

void LoggedAttribution::SetEventCaching(bool enabled) {
    Log::Info("attribution", fmt::format("Cache events: {}", enabled));
}

// Only AndroidStore is told apart; another value is logged as "No store".
void LoggedAttribution::SetAppStore(Platform::AppStore store) {
    Log::Info("attribution", store == Platform::AppStore::AndroidStore ? "Android store" : "No store");
}

void LoggedAttribution::Connect() {
    Log::Info("attribution", "Connect");
}

} // namespace Desktop
