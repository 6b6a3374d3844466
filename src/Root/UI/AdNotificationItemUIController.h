#pragma once

#include "Engine/Canvas/Button.h"
#include "Root/Ads/AdNotification.h"

namespace Root::UI {

/// The card of one notification. It holds a look for every kind.
class AdNotificationItemUIController : public Component {
public:
    struct AdNotificationStyle {
        Ref<SceneObject> styleObject;
        Ads::AdNotificationType type;
        Ref<Button> button;
    };

    std::vector<AdNotificationStyle> styles;

    /// Throws `InvalidOperationError` for a kind that has no look.
    void Init(Ads::AdNotificationType type, std::function<void()> onClick);
};

} // namespace Root::UI
