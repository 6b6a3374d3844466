#include "Root/UI/RewardOffer.h"

#include "Root/UI/UiClick.h"
#include "TarvexSdk/Ads/AdsManager.h"

namespace Root::UI {

using namespace TarvexSdk::Ads;

void RewardOffer::Begin() {
    if (!IsOpen())
        _cancellationTokenSource = {};
    _hasBegun = true;
    _adInProgress = false;
}

void RewardOffer::RequestAd(const Object* owner, std::string_view invoker, std::function<void()> onRewarded) {
    if (std::exchange(_adInProgress, true))
        return;
    PlayUiClick();
    const CancellationToken token = _cancellationTokenSource.Token();
    const auto onAnswer = [this, token, onRewarded](AdWatchResult result) {
        // An answer comes some time after its ad has ended, and the plain reward may have been taken since.
        if (token.IsCancelled())
            return;
        if (result == AdWatchResult::Rewarded)
            onRewarded();
        else
            _adInProgress = false;
    };
    AdsManager::ShowWithRepeat(AdType::Rewarded, owner, onAnswer, invoker, token);
}

} // namespace Root::UI
