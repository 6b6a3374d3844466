#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/Toggle.h"
#include "Root/Skins/PlayerSkin.h"

namespace Root::Skins {

/// The card of one skin: it sells the skin for money or ads, and then puts it on.
class SkinItemUIController : public Component {
public:
    enum class State { Vip, Bought, ReadyToBuy };

    Ref<Image> image;
    Ref<SceneObject> lockTopImage;
    Ref<SceneObject> vipTopImage;
    Ref<SceneObject> openFooter;
    Ref<SceneObject> boughtFooter;
    Ref<SceneObject> vipFooter;
    Ref<Button> moneyButton;
    Ref<Label> moneyText;
    Ref<Button> adButton;
    Ref<Image> adButtonImage;
    Ref<Label> adCounterText;
    /// Turns on the ad button while an ad is asked for.
    Picture spinnerSprite;
    Ref<Toggle> inActiveToggle;

    void Init(SkinPtr skin, std::function<void()> onItemClick);
    void UpdateState();
    void UpdateAdsCounter();
    /// For the ads of a new opening of the carousel.
    void SetCancellationToken(CancellationToken token);
    void OnItemClick();

private:
    bool IsWorn() const;
    void PutOn();
    void OnMoneyClick();
    void OnAdClick();
    void SetAdInProcess(bool isInProcess);
    void CountAd();

    bool _isAdInProcess = false;
    Picture _defaultAdButtonSprite;
    int _adsCounter = 0;
    SkinPtr _playerSkin;
    CancellationToken _cancellationToken;
    State _currentState = State::ReadyToBuy;
    std::function<void()> _onItemClickAction;
};

} // namespace Root::Skins
