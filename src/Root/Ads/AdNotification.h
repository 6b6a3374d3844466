#pragma once

#include "Root/Prelude.h"

namespace Root::Ads {

enum class AdNotificationType { Money };

constexpr std::string_view NameOf(AdNotificationType) {
    return "Money";
}

/// An offer that waits on the screen as a card.
struct AdNotification {
    static constexpr float DefaultActiveTime = 40;

    AdNotificationType Type = AdNotificationType::Money;
    /// The seconds for which the card stays.
    std::optional<float> ActiveTime;
    /// Run when the card is tapped.
    std::function<void()> Action;
    /// Run when the card appears, which it may be refused.
    std::function<void()> OnShowAction;
};

} // namespace Root::Ads
