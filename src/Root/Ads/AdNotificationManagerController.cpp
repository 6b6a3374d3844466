/*
 * At fixed intervals, collects the schedulers that may show something, picks one at random and
 * sends its card to the on-screen list. The tap action travels with the card, while the time of
 * showing is written back to the scheduler through `OnShowAction`. That time then decides when the
 * scheduler is eligible again.
 */
#include "Root/Ads/AdNotificationManagerController.h"

#include "Root/Ads/Pacing.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Train/GasTrainController.h"
#include "Root/UI/AdBonusUIController.h"
#include "Root/UI/AdNotificationsUIController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Ads {

using Economy::EconomyManager;
using UI::AdBonusUIController;

namespace {

constexpr float DecisionInterval = 20;

void OfferMoney() {
    // Read once, at the tap, and captured below, so the player is paid the amount that the pop-up
    // showed even if the current one changes meanwhile.
    const double amount = EconomyManager::GetCurrentAdMoneyCount();
    AdBonusUIController::Instance().Show(false, AdBonusUIController::NotificationMoneyType, amount,
                                         [amount] { EconomyManager::AddMoney(amount, true); });
}

} // namespace

AdNotificationManagerController::AdNotificationManagerController()
    : Schedulers{{.Type = AdNotificationType::Money, .MinDelayBetweenShow = 80s, .GenerateAction = [] {
                      // Returns the function without calling it: the offer opens on the tap, not
                      // when the card is made.
                      return OfferMoney;
                  }}} {}

void AdNotificationManagerController::TriggerScheduler(AdNotificationScheduler& scheduler) {
    // A scene without the train has no tutorial to wait for and goes on.
    if (const auto tutorial = Train::GasTrainController::Find(); tutorial && !tutorial->IsTrainPassed())
        return;
    // Type and action are copied, so the tap does not depend on the scheduler.
    const auto onTap = [type = scheduler.Type, action = scheduler.GenerateAction()] {
        TarvexSdk::Metrics::MetricsManager::AddEvent("AdNotificationClick", NameOf(type));
        action();
    };
    // Refers to the scheduler inside `Schedulers`, so that vector must not be resized while a card
    // can still run this. `LastShow` moves only when the card really appears; after a refusal the
    // scheduler can be picked again at the next decision.
    const auto onShow = [&scheduler] { scheduler.LastShow = Clock::UtcNow(); };
    RegisterNewAdNotification({.Type = scheduler.Type, .Action = onTap, .OnShowAction = onShow});
}

void AdNotificationManagerController::RegisterNewAdNotification(AdNotification notification) {
    notification.ActiveTime = notification.ActiveTime.value_or(AdNotification::DefaultActiveTime);
    if (const auto list = UI::AdNotificationsUIController::Find())
        list->TryShowAdNotification(notification);
}

void AdNotificationManagerController::Update() {
    if (!_timeLeft.Tick(DecisionInterval))
        return;
    std::vector<AdNotificationScheduler*> eligible;
    for (AdNotificationScheduler& scheduler : Schedulers)
        if (IsEligible(scheduler))
            eligible.push_back(&scheduler);
    if (AdNotificationScheduler* picked = TarvexSdk::ListExtensions::RandomOrDefault(eligible))
        TriggerScheduler(*picked);
}

bool AdNotificationManagerController::IsEligible(const AdNotificationScheduler& scheduler) const {
    // Both waits must be over. With 80 s between cards, one shown at the 20 s decision rules out
    // those at 40, 60 and 80 s.
    return HasRested(scheduler.LastShow, scheduler.MinDelayBetweenShow) &&
           HasRested(InitTime, scheduler.MinDelayBeforeFirstShow) && scheduler.IsActive();
}

} // namespace Root::Ads
