/*
 * Runs one skin's card from locked to bought to worn. Both ways of buying, money and counted ads,
 * end in SkinsManager::BuySkin, and putting the skin on goes through
 * SkinsManager::ChangePlayerSkin. The card does not redraw itself after either: it listens to the
 * manager's two events, so a change made through another card refreshes it too.
 */
#include "Root/Skins/SkinItemUIController.h"

#include "Root/Economy/EconomyManager.h"
#include "Root/Skins/SkinsManager.h"
#include "TarvexSdk/Ads/AdsManager.h"

namespace Root::Skins {

using namespace TarvexSdk::Ads;

void SkinItemUIController::Init(SkinPtr skin, std::function<void()> onItemClick) {
    _playerSkin = std::move(skin);
    _onItemClickAction = std::move(onItemClick);
    // Kept before any ad request can swap in the spinner, since SetAdInProcess restores the button
    // from it.
    _defaultAdButtonSprite = adButtonImage->picture;
    image->picture = _playerSkin->sprite;
    moneyText->SetText(std::to_string(_playerSkin->cost));

    inActiveToggle->onValueChanged.Add(this, [this](bool isOn) {
        if (isOn)
            PutOn();
    });
    moneyButton->onClick.Add(this, &SkinItemUIController::OnMoneyClick);
    adButton->onClick.Add(this, &SkinItemUIController::OnAdClick);
    UpdateAdsCounter();
    UpdateState();
    SkinsManager::BuySkinEvent().Add(this, &SkinItemUIController::UpdateState);
    SkinsManager::ChangePlayerSkinEvent().Add(this, &SkinItemUIController::UpdateState);
}

void SkinItemUIController::UpdateState() {
    // A worn skin shows as bought even when it is neither unlocked nor always open.
    _currentState = _playerSkin->IsOpen() || IsWorn() ? State::Bought : State::ReadyToBuy;
    vipTopImage->SetActive(_currentState == State::Vip);
    vipFooter->SetActive(_currentState == State::Vip);
    lockTopImage->SetActive(_currentState == State::ReadyToBuy);
    openFooter->SetActive(_currentState == State::ReadyToBuy);
    boughtFooter->SetActive(_currentState == State::Bought);
    // Should setting the toggle raise its event, PutOn finds the skin already worn and stops
    // there.
    inActiveToggle->SetOn(IsWorn());
    // The worn card's toggle is locked, so a skin is taken off only by putting on another.
    inActiveToggle->interactable = !IsWorn();
}

void SkinItemUIController::UpdateAdsCounter() {
    adCounterText->SetText(fmt::format("{0}/{1}", _adsCounter, _playerSkin->adsCountToOpen));
}

void SkinItemUIController::SetCancellationToken(CancellationToken token) {
    // A request that was cancelled never answers, and would leave the button spinning for good.
    if (std::exchange(_cancellationToken, std::move(token)).IsCancelled())
        SetAdInProcess(false);
}

void SkinItemUIController::OnItemClick() {
    _onItemClickAction();
    PutOn();
}

bool SkinItemUIController::IsWorn() const {
    // Compares pointers, not ids: the worn skin must be the very object that this card was given.
    return _playerSkin == SkinsManager::CurrentPlayerSkin();
}

void SkinItemUIController::PutOn() {
    if (_playerSkin->IsOpen() && !IsWorn())
        SkinsManager::ChangePlayerSkin(_playerSkin);
}

void SkinItemUIController::OnMoneyClick() {
    // Being open is tested first, so a click on an open skin never reaches the spending.
    if (!_playerSkin->IsOpen() && Economy::EconomyManager::TrySpendMoney(_playerSkin->cost))
        SkinsManager::BuySkin(_playerSkin);
}

void SkinItemUIController::OnAdClick() {
    if (_playerSkin->IsOpen() || _isAdInProcess)
        return;
    SetAdInProcess(true);
    const auto onAnswer = [this](AdWatchResult result) {
        // Any answer frees the button, but only a rewarded ad counts.
        SetAdInProcess(false);
        if (result == AdWatchResult::Rewarded)
            CountAd();
    };
    AdsManager::ShowWithRepeat(AdType::Rewarded, this, onAnswer, "Skins", _cancellationToken);
}

void SkinItemUIController::SetAdInProcess(bool isInProcess) {
    _isAdInProcess = isInProcess;
    adButton->interactable = !isInProcess;
    adButtonImage->picture = isInProcess ? spinnerSprite : _defaultAdButtonSprite;

    // The spin may stop at any angle, so the picture is set upright both before a new spin and
    // after the last one.
    SceneObject& sign = adButtonImage->GetObject().SetLocalRotation(NoRotation);
    Tweens::Kill(sign);
    if (isInProcess)
        Tweens::Spin(sign, {0, 0, -360}, 2, Space::Local).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

// With adsCountToOpen at 3 the text goes from 0/3 to 3/3, and the third rewarded ad buys the skin.
// The count lives in this card alone and starts at 0 with it.
void SkinItemUIController::CountAd() {
    ++_adsCounter;
    UpdateAdsCounter();
    if (_adsCounter >= _playerSkin->adsCountToOpen)
        SkinsManager::BuySkin(_playerSkin);
}

} // namespace Root::Skins
