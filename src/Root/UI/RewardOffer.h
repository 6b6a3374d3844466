#pragma once

#include "Engine/Canvas/Control.h"
#include "Root/Prelude.h"

namespace Root::UI {

/// The time in which a pop-up offers a reward, or a greater one for an ad. Nothing is granted once it has
/// ended, so a pop-up that ends it on paying pays once.
class RewardOffer {
public:
    /// The button of the plain reward. It stays grey while an ad is under way.
    Ref<Control> plainButton;

    /// An offer that is open stays so, and keeps the ad that it has asked for.
    void Begin();
    /// Gives up an ad that has not come yet, and drops the answer of one that has.
    void End() { _cancellationTokenSource.Cancel(); }
    bool IsOpen() const { return _hasBegun && !_cancellationTokenSource.Token().IsCancelled(); }
    /// Open, or waiting for its turn to open.
    bool IsOffered() const { return IsOpen() || _isWaiting; }
    /// Runs `open` at once when the offer is open, else when it is the pop-up's turn among the others. Asked
    /// again while it waits, it still runs once. The owner is the pop-up.
    void OpenInTurn(const Component& owner, std::function<void()> open);
    /// From the press for an ad until its answer, unless that answer was no reward. The ad's reward is
    /// on its way, so the plain one is not to be had meanwhile.
    bool IsAdUnderWay() const { return _adInProgress; }

    /// Clicks and asks for an ad, unless one is being asked for. The owner is the holder of this offer.
    void RequestAd(const Object* owner, std::string_view invoker, std::function<void()> onRewarded);

private:
    void SetAdUnderWay(bool isUnderWay);

    CancellationTokenSource _cancellationTokenSource;
    bool _hasBegun = false;
    bool _adInProgress = false;
    bool _isWaiting = false;
};

} // namespace Root::UI
