#include "Root/UI/RewardOffer.h"

#include "Root/UI/PopUpTurns.h"
#include "Root/UI/UiClick.h"
#include "TarvexSdk/Ads/AdsManager.h"

namespace Root::UI {

using namespace TarvexSdk::Ads;

void RewardOffer::Begin() {
    // An offer that is open keeps the ad that it has asked for, and that ad's answer.
    if (IsOpen())
        return;
    _cancellationTokenSource = {};
    _hasBegun = true;
    SetAdUnderWay(false);
}

void RewardOffer::OpenInTurn(const Component& owner, std::function<void()> open) {
    if (IsOpen())
        return open();
    if (std::exchange(_isWaiting, true))
        return;
    PopUpTurns::Take(owner, [this, open = std::move(open)] {
        _isWaiting = false;
        open();
    });
}

void RewardOffer::RequestAd(const Object* owner, std::string_view invoker, std::function<void()> onRewarded) {
    if (_adInProgress)
        return;
    SetAdUnderWay(true);
    PlayUiClick();
    const CancellationToken token = _cancellationTokenSource.Token();
    const auto onAnswer = [this, token, onRewarded](AdWatchResult result) {
        // An answer comes some time after its ad has ended, and the plain reward may have been taken since.
        if (token.IsCancelled())
            return;
        if (result == AdWatchResult::Rewarded)
            onRewarded();
        else
            SetAdUnderWay(false);
    };
    AdsManager::ShowWithRepeat(AdType::Rewarded, owner, onAnswer, invoker, token);
}

void RewardOffer::SetAdUnderWay(bool isUnderWay) {
    _adInProgress = isUnderWay;
    if (plainButton)
        plainButton->interactable = !isUnderWay;
}

} // namespace Root::UI
