#pragma once

#include "Root/Ads/AdNotification.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI {

/// The list of notification cards. A card goes when it is tapped, or when its time is up.
class AdNotificationsUIController : public TarvexSdk::SceneSingleton<AdNotificationsUIController> {
public:
    Ref<SceneObject> adNotificationsContainer;
    Template adNotificationTemplate;

    /// Refuses a fourth card, and a second one of a kind.
    void TryShowAdNotification(const Ads::AdNotification& adNotification);
    void CreateAdNotification(const Ads::AdNotification& adNotification);

private:
    struct WrappedAdNotification {
        Ads::AdNotification AdNotification;
        float TimeLeft;
        Ref<SceneObject> Card;
    };

    void Start() override;
    void Update() override;
    void Remove(SceneObject& card);

    std::vector<WrappedAdNotification> _adNotifications;
};

} // namespace Root::UI
