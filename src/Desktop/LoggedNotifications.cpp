/*
 * Logs the registering, cancelling and sending of notifications. No state is kept, so sending does
 * not check that the channel was registered.
 */
#include "Desktop/LoggedNotifications.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace Desktop {

using Engine::Log;

void LoggedNotifications::RegisterChannel(const Platform::NotificationChannel& channel) {
    Log::Info("notifications", "Register " + channel.id);
}

void LoggedNotifications::CancelAll() {
    Log::Info("notifications", "Cancel all");
}

// The text is optional, and a notification without one still gets its line.
void LoggedNotifications::Send(const Platform::Notification& notification, const std::string& channelId) {
    Log::Info("notifications", fmt::format("Send on {}: {}", channelId, notification.text.value_or("")));
}

} // namespace Desktop
