#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/Slider.h"
#include "Root/UI/KeptOffer.h"
#include "Root/UI/RewardOffer.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI {

/// Pays what the station earned while the player was away, or twice as much for an ad.
class OfflineProgressUIController : public TarvexSdk::SceneSingleton<OfflineProgressUIController> {
public:
    Ref<Button> collectButton;
    Ref<Button> collectX2Button;
    Ref<Slider> timeSlider;
    Ref<Label> moneyCountText;
    Ref<Label> timeLeftText;
    Ref<Label> maxTimeText;

    /// `onClose` may be none; it runs each time the pop-up hides. It waits for its turn while another
    /// pop-up is open. While the pop-up is open, or waits to open, a further offer adds to the one on offer.
    void Show(double offlineEarnings, float hoursLeft, std::function<void()> onClose);
    /// Shows again the offer that was open when the game last ended, if it was not paid. False when there
    /// is none.
    bool ShowKept(std::function<void()> onClose);
    void Hide();

private:
    void Start() override;
    void Open();
    void Pay(double factor, std::string_view choice);

    RewardOffer _offer;
    KeptOffer _kept{"away_income"};
    std::function<void()> _onClose;
    double _moneyCount = 0;
    float _hoursLeft = 0;
};

} // namespace Root::UI
