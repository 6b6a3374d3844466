#pragma once

#include "Platform/Notifications.h"

namespace Desktop {

/// Writes what it is asked for to the log, and shows nothing.
class LoggedNotifications : public Platform::Notifications {
public:
    void RegisterChannel(const Platform::NotificationChannel& channel) override;
    void CancelAll() override;
    void Send(const Platform::Notification& notification, const std::string& channelId) override;
    std::optional<Platform::NotificationIntent> LastIntent() override { return std::nullopt; }
};

} // namespace Desktop
