/*
 * Shows the look that fits the notification's kind, hides the others and connects its button.
 */
#include "Root/UI/AdNotificationItemUIController.h"

namespace Root::UI {

void AdNotificationItemUIController::Init(Ads::AdNotificationType type, std::function<void()> onClick) {
    const auto chosen = std::ranges::find(styles, type, &AdNotificationStyle::type);
    if (chosen == styles.end())
        throw InvalidOperationError(fmt::format("No style for notification <{}>", NameOf(type)));
    // Compares addresses and not types, so if two styles share a type, only the first shows.
    for (const AdNotificationStyle& style : styles)
        style.styleObject->SetActive(&style == &*chosen);
    chosen->button->onClick.Add(this, std::move(onClick));
}

} // namespace Root::UI
