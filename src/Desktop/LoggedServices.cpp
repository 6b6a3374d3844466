/*
 * Implements the desktop's answers to analytics, attribution, haptics, notifications and store
 * reviews. The logging classes format a call into one line under their own category and keep
 * nothing from it. Where an interface wants an answer, as in the dependency check and the review
 * flow, the callback runs before the method returns.
 */
#include "Desktop/LoggedServices.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace Desktop {

using Engine::Log;

// The caller can be answered while it is still inside this call, so it must have its own state
// ready first.
void LoggedAnalytics::CheckAndFixDependencies(std::function<void(Platform::DependencyStatus)> done) {
    done(Platform::DependencyStatus::Available);
}

void LoggedAnalytics::SetCrashCollectionEnabled(bool enabled) {
    Log::Info("analytics", fmt::format("Collect crashes: {}", enabled));
}

void LoggedAnalytics::SetUncaughtExceptionsFatal(bool fatal) {
    Log::Info("analytics", fmt::format("Uncaught exceptions are fatal: {}", fatal));
}

// An event "sale" with price 3 and item "tea" is logged as "sale price=3 item=tea". The visitor is
// generic, so each type that a parameter can hold must be one that fmt can format.
void LoggedAnalytics::LogEvent(std::string_view name,
                               const std::vector<Platform::AnalyticsParameter>& parameters) {
    std::string line(name);
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                   parameter.value);
    Log::Info("analytics", line);
}

void LoggedAttribution::SetCustomerUserId(const std::string& userId) {
    Log::Info("attribution", "User " + userId);
}

void LoggedAttribution::SetEventCaching(bool enabled) {
    Log::Info("attribution", fmt::format("Cache events: {}", enabled));
}

// A store other than AndroidStore is logged as "No store".
void LoggedAttribution::SetAppStore(Platform::AppStore store) {
    Log::Info("attribution", store == Platform::AppStore::AndroidStore ? "Android store" : "No store");
}

void LoggedAttribution::Connect() {
    Log::Info("attribution", "Connect");
}

void LoggedHaptics::Initialize() {
    Log::Info("haptics", "Ready");
}

void LoggedHaptics::Play(Platform::HapticPreset preset) {
    // Indexed by the preset's number, so a change to the enum's order must be made here too. From
    // 4 upwards at() throws instead of reading past the end.
    constexpr std::array Names = {"Light impact", "Medium impact", "Heavy impact", "Failure"};
    Log::Info("haptics", Names.at(size_t(preset)));
}

void LoggedHaptics::Vibrate(std::chrono::milliseconds duration) {
    Log::Info("haptics", fmt::format("Vibrate for {} ms", duration.count()));
}

void LoggedNotifications::RegisterChannel(const Platform::NotificationChannel& channel) {
    Log::Info("notifications", "Register " + channel.id);
}

void LoggedNotifications::CancelAll() {
    Log::Info("notifications", "Cancel all");
}

void LoggedNotifications::Send(const Platform::Notification& notification, const std::string& channelId) {
    Log::Info("notifications", fmt::format("Send on {}: {}", channelId, notification.text.value_or("")));
}

// The caller owns the manager. It holds no link to this object and may outlive it.
std::unique_ptr<Platform::ReviewManager> NoStoreReview::CreateManager() {
    using Platform::ReviewError;
    struct Manager : Platform::ReviewManager {
        void RequestReviewFlow(std::function<void(ReviewError, Platform::ReviewInfo)> done) override {
            done(ReviewError::StoreNotFound, {});
        }
        // Gives the same error whether or not a request came first.
        void LaunchReviewFlow(const Platform::ReviewInfo&, std::function<void(ReviewError)> done) override {
            done(ReviewError::StoreNotFound);
        }
    };
    return std::make_unique<Manager>();
}

} // namespace Desktop
