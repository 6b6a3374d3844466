/*
 * Puts an offer on show and runs its action when it is taken, at once if it is free or after a
 * rewarded ad if not. Show stores the action and the type for the button handlers, and _inProgress
 * lets one press through at a time. The cancellation source ties an ad's answer to the offer that
 * asked for it: Close cancels it and Show replaces it, so a late answer can still grant its reward
 * but leaves the pop-up alone.
 */
#include "Root/UI/AdBonusUIController.h"

#include "Root/Economy/PriceFormatter.h"
#include "Root/UI/UiClick.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::UI {

using namespace TarvexSdk::Ads;
using TarvexSdk::Metrics::MetricsManager;

void AdBonusUIController::Show(bool isFree, std::string type, double value,
                               std::function<void()> applyEffectAction) {
    // Close leaves a cancelled source behind, so every offer gets a new one. With the old token,
    // its ad's answer would be taken for a late one.
    std::exchange(_cancellationTokenSource, {}).Cancel();
    _inProgress = false;
    _applyEffectAction = std::move(applyEffectAction);
    _type = std::move(type);
    ShowButtons(isFree);
    // Reads _type, so it has to come after the assignment.
    ShowContent(value);
    GetObject().SetActive(true);
    MetricsManager::AddEvent("ShowAdBonusUI", _type);
}

void AdBonusUIController::Close() {
    GetObject().SetActive(false);
    _cancellationTokenSource.Cancel();
}

void AdBonusUIController::Start() {
    closeButton->onClick.Add(this, &AdBonusUIController::OnCloseClick);
    for (const auto& button : freeButtons)
        button->onClick.Add(this, &AdBonusUIController::OnFreeClick);
    for (const auto& button : watchButtons)
        button->onClick.Add(this, &AdBonusUIController::OnWatchClick);
}

void AdBonusUIController::ShowButtons(bool isFree) {
    for (const auto& button : freeButtons)
        button->GetObject().SetActive(isFree);
    for (const auto& button : watchButtons)
        button->GetObject().SetActive(!isFree);
    for (const auto& object : disableIfFree)
        object->SetActive(!isFree);

    closeButton->GetObject().SetActive(false);
    // A wait left from the last offer would bring the button into this one: if a free offer
    // replaced a paid one after one second, it could be closed a second later.
    _closeButtonWait.Stop();
    if (!isFree)
        _closeButtonWait = Run(ShowCloseButtonLater());
}

void AdBonusUIController::ShowContent(double value) {
    // A type that has no style leaves all the contents hidden.
    for (const ContentStyle& style : contentStyles)
        style.content->SetActive(style.type == _type);
    if (_type == IslandMoneyType || _type == NotificationMoneyType)
        for (const auto& text : moneyCountText)
            text->SetText(Economy::PriceFormatter::FormatPrice(value));
}

Task<> AdBonusUIController::ShowCloseButtonLater() {
    co_await Delay(2s);
    closeButton->GetObject().SetActive(true);
}

void AdBonusUIController::OnFreeClick() {
    // Reads and sets the flag in one go, so a second press does not grant the offer twice. Show
    // sets it back.
    if (std::exchange(_inProgress, true))
        return;
    _applyEffectAction();
    PlayUiClick();
    MetricsManager::AddEvent("PressFreeAdBonusUI", _type);
    Close();
}

void AdBonusUIController::OnWatchClick() {
    if (std::exchange(_inProgress, true))
        return;
    PlayUiClick();
    MetricsManager::AddEvent("PressWatchAdBonusUI", _type);

    // The token and the action are copied into the answer's callback, because Show may have
    // replaced both members by the time it runs.
    const CancellationToken token = _cancellationTokenSource.Token();
    const auto onAnswer = [this, token, applyEffect = _applyEffectAction](AdWatchResult result) {
        Log::Info(fmt::format("Ad result: {}", NameOf(result)));
        const bool isRewarded = result == AdWatchResult::Rewarded;
        if (isRewarded)
            applyEffect();
        // An answer comes some time after its ad has ended, and another offer may be on show by then.
        if (token.IsCancelled())
            return;
        // Without a reward the offer stays open, and the watch buttons work again.
        _inProgress = false;
        if (isRewarded)
            Close();
    };
    AdsManager::ShowWithRepeat(AdType::Rewarded, this, onAnswer, _type, token);
}

void AdBonusUIController::OnCloseClick() {
    PlayUiClick();
    MetricsManager::AddEvent("CloseAdBonusUI", _type, "CloseButton");
    Close();
}

} // namespace Root::UI
