/*
 * Gives the outside services implementations that need no network or device: calls become log
 * lines, and questions get a fixed reply. The classes share no state, so each can be made and used
 * without the others.
 */
#pragma once

#include "Platform/Analytics.h"
#include "Platform/Attribution.h"
#include "Platform/Haptics.h"
#include "Platform/Notifications.h"
#include "Platform/OnlineServices.h"
#include "Platform/StoreReview.h"

namespace Desktop {

// A desktop has none of these services. Each writes what it is asked for to the log, and sends nothing.

class NoOnlineServices : public Platform::OnlineServices {
public:
    // Completes before returning, so a caller that waits for online services can go on at once.
    void Initialize(Completion done) override { done(std::nullopt); }
};

class LoggedAnalytics : public Platform::Analytics {
public:
    void CheckAndFixDependencies(std::function<void(Platform::DependencyStatus)> done) override;
    // The reference points into this object and is valid only as long as it lives.
    Platform::AnalyticsApp& DefaultApp() override { return _app; }
    void SetCrashCollectionEnabled(bool enabled) override;
    void SetUncaughtExceptionsFatal(bool fatal) override;
    void LogEvent(std::string_view name,
                  const std::vector<Platform::AnalyticsParameter>& parameters) override;

private:
    Platform::AnalyticsApp _app{"Forecourt"};
};

/// It keeps the API key out of the log.
class LoggedAttribution : public Platform::Attribution, private Platform::AttributionClient {
public:
    // The key is ignored: each one gets this same object as its client, so settings made under
    // different keys are not kept apart. The reference must not outlive the object.
    Platform::AttributionClient& InstanceFor(const std::string&) override { return *this; }

private:
    // These are private here but can still be called through the AttributionClient reference,
    // because access is checked on the type that the call is made through.
    void SetCustomerUserId(const std::string& userId) override;
    void SetEventCaching(bool enabled) override;
    void SetAppStore(Platform::AppStore store) override;
    void Connect() override;
};

class LoggedHaptics : public Platform::Haptics {
public:
    void Initialize() override;
    void Play(Platform::HapticPreset preset) override;
    void Vibrate(std::chrono::milliseconds duration) override;
};

class LoggedNotifications : public Platform::Notifications {
public:
    void RegisterChannel(const Platform::NotificationChannel& channel) override;
    void CancelAll() override;
    void Send(const Platform::Notification& notification, const std::string& channelId) override;
    // Nothing is shown, so there is no intent to hand back.
    std::optional<Platform::NotificationIntent> LastIntent() override { return std::nullopt; }
};

/// Every request answers that there is no store.
class NoStoreReview : public Platform::StoreReview {
public:
    std::unique_ptr<Platform::ReviewManager> CreateManager() override;
};

} // namespace Desktop
