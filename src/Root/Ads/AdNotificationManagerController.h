#pragma once

#include "Root/Ads/AdNotification.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::Ads {

/// The pacing of one kind of notification.
struct AdNotificationScheduler {
    AdNotificationType Type = AdNotificationType::Money;
    Seconds MinDelayBetweenShow{0};
    /// Counted from the manager's start.
    Seconds MinDelayBeforeFirstShow{0};
    std::optional<UtcTime> LastShow;
    /// Makes what a tap on the notification does.
    std::function<std::function<void()>()> GenerateAction;
    std::function<bool()> IsActive = [] { return true; };
};

/// Decides every 20 s whether to put an offer on the screen. It makes none during the fuel tutorial.
class AdNotificationManagerController : public TarvexSdk::SceneSingleton<AdNotificationManagerController> {
public:
    std::vector<AdNotificationScheduler> Schedulers;
    UtcTime InitTime;

    AdNotificationManagerController();

    void TriggerScheduler(AdNotificationScheduler& scheduler);
    /// A scene without the list of cards drops it.
    void RegisterNewAdNotification(AdNotification notification);

private:
    void Start() override { InitTime = Clock::UtcNow(); }
    void Update() override;
    bool IsEligible(const AdNotificationScheduler& scheduler) const;

    Timer _timeLeft;
};

} // namespace Root::Ads
