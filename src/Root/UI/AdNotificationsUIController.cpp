/*
 * Keeps the notification cards in step with the entries of _adNotifications, each of which holds a
 * card and the time it has left. A notification that passes the checks gets both, and Remove takes
 * both away, whether called by a tap or by Update when the time is up.
 */
#include "Root/UI/AdNotificationsUIController.h"

#include "Root/UI/AdNotificationItemUIController.h"
#include "Root/UI/DestroyChildren.h"
#include "Root/UI/UiClick.h"

namespace Root::UI {

using Ads::AdNotification;

namespace {
constexpr std::size_t MostCards = 3;
}

void AdNotificationsUIController::TryShowAdNotification(const AdNotification& adNotification) {
    const auto isOfItsKind = [&](const auto& shown) {
        return shown.AdNotification.Type == adNotification.Type;
    };
    if (_adNotifications.size() >= MostCards || std::ranges::any_of(_adNotifications, isOfItsKind))
        return;
    // Runs only once the card is sure to be let in, so a refused notification has no effect.
    if (adNotification.OnShowAction)
        adNotification.OnShowAction();
    CreateAdNotification(adNotification);
}

void AdNotificationsUIController::CreateAdNotification(const AdNotification& adNotification) {
    SceneObject& card = adNotificationTemplate.Copy(*adNotificationsContainer);
    _adNotifications.push_back(
        {adNotification, adNotification.ActiveTime.value_or(AdNotification::DefaultActiveTime), card});
    // The action is copied, since the caller's notification may be gone by the time of the tap.
    const auto onClick = [this, &card, action = adNotification.Action] {
        PlayUiClick();
        action();
        Remove(card);
    };
    card.Get<AdNotificationItemUIController>().Init(adNotification.Type, onClick);
}

void AdNotificationsUIController::Start() {
    DestroyChildren(GetObject());
}

void AdNotificationsUIController::Update() {
    // Goes backwards because Remove erases entries. If entry 1 of 3 goes, the old entry 2 moves
    // into its place, and it has had its turn already.
    for (std::size_t i = _adNotifications.size(); i-- > 0;) {
        _adNotifications[i].TimeLeft -= Clock::Delta();
        if (_adNotifications[i].TimeLeft <= 0)
            Remove(*_adNotifications[i].Card);
    }
}

void AdNotificationsUIController::Remove(SceneObject& card) {
    // The card refers to the scene object and not to the list's entry, so it can still be
    // destroyed after the erase.
    std::erase_if(_adNotifications, [&](const auto& shown) { return shown.Card.Get() == &card; });
    card.Destroy();
}

} // namespace Root::UI
