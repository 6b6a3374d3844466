#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

namespace Platform {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::optional<std::string> title;
    std::optional<std::string> text;
    /// The first showing, on the device's local clock.
    std::chrono::local_seconds fireTime{};
    /// None shows it once.
    std::optional<std::chrono::seconds> repeatInterval;
    int badgeNumber = 0;
    /// Whether a tap removes it.
    bool autoCancel = false;
    std::string group;
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
    /// Red, green, blue and alpha, each 0..1.
    std::array<float, 4> color{};
    /// Handed back when a tap on the notification opens the application.
    std::string intentData;
};

/// What is known of the notification whose tap opened the application.
struct NotificationIntent {
    std::string text;
    std::string intentData;
};

/// The device's local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Cancels every scheduled and shown notification of the application.
    virtual void CancelAll() = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    virtual std::optional<NotificationIntent> LastIntent() = 0;
};

} // namespace Platform
