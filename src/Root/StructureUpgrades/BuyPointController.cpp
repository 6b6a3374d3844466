/*
 * Sells a structure level to a player who stands still on a trigger, or in return for a rewarded
 * ad. OnTriggerStay starts the coroutine Pay, which takes the rest of the price in shares and
 * reports at the end, while Update runs the ad offer when the wallet cannot cover the rest. Init
 * must be called for each level; the level number it stores tells a running payment or a late ad
 * result that the point has moved on.
 */
#include "Root/StructureUpgrades/BuyPointController.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/WorldText.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Root/Character/Player.h"
#include "Root/Common/Tags.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Economy/PriceFormatter.h"
#include "Root/GasProduction/Helpers/AnimationHelper.h"
#include "Root/StructureUpgrades/ProductionStructureResourcesManager.h"
#include "Root/ToSdk/VibrationsManagerNew.h"
#include "Root/Train/ToiletTrainController.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::StructureUpgrades {
namespace {

using Character::Player;
using Economy::EconomyManager;
using GasProduction::Helpers::AnimationHelper;
using TarvexSdk::Ads::AdsManager;
using TarvexSdk::Ads::AdType;
using TarvexSdk::Ads::AdWatchResult;

constexpr std::string_view LogTag = "BuyPoint";

/// A rest this small counts as paid.
constexpr float NegligibleRest = 0.1f;

/// Shares are multiples of this, which doubles add exactly: 100 less a price of 50 is then not shown as 49.
constexpr double ShareGrain = 1.0 / 1024;

/// The seconds of a short, a medium and a long payment.
constexpr std::array PaymentTimes{0.5f, 0.8f, 1.2f};

constexpr float OfferTime = 20;
constexpr float MeterFillSpeed = 0.5f;
constexpr float MeterDrainSpeed = 1;

} // namespace

void BuyPointController::Init(double totalPrice, double alreadyPaid, Currency currency,
                              ProductionStructureUpdateIcon iconType,
                              const std::string& productionStructureIdForMetrics,
                              int productionStructureLevel) {
    _structureId = productionStructureIdForMetrics;
    _structureLevel = productionStructureLevel;
    if (currency != Currency::Money)
        throw InvalidOperationError(
            fmt::format("BuyPointController: currency - {} not supported now", int(currency)));

    icon->picture = ProductionStructureResourcesManager::GetIcon(iconType);
    _totalPrice = totalPrice;
    // A stored amount above the price is cut to it, so the rest is never negative: 120 paid
    // towards 100 leaves 0, not -20.
    _alreadyPaid = std::min(alreadyPaid, totalPrice);
    _currency = currency;
    ShowPrice();

    _timeToNextAd = Random::Between(20, 39);
    _adTimeRemain = 0;
    SetAdMode(false);
}

void BuyPointController::ClearEventsWatchers() {
    changeStateEvent.Clear();
    sharePaidEvent.Clear();
}

void BuyPointController::OnEnable() {
    // A player who stands where a point comes up has not chosen to buy from it. One who was already inside
    // (the point shown again for its next level) has, and goes on as they were.
    if (!_isPlayerInside)
        _waitsForStep = HasPlayerOn();
}

void BuyPointController::Start() {
    _toiletTrain = Train::ToiletTrainController::Find();
}

// The offer's clocks run only while the player is off the point. With the player on it, Update
// does nothing but fill the meter of an offer already shown.
void BuyPointController::Update() {
    if (!MayOfferAd()) {
        if (_isAdMode)
            SetAdMode(false);
    } else if (!_isPlayerInside) {
        if (_isAdMode)
            RunOfferDown();
        else
            WaitForOffer();
    } else if (_isAdMode && !_waitsForStep) {
        // Keeps the point from charging money once the ad mode ends under the player's feet;
        // leaving the trigger clears it. At 0.5 a second an empty meter fills in two seconds.
        _lockedByStartAd = true;
        ChangeAdFiller(_adFillerValue + MeterFillSpeed * Clock::Delta());
    }
}

void BuyPointController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player))
        SetPlayerInside(true);
}

void BuyPointController::OnTriggerStay(Collider& other) {
    if (!other.HasTag(Tags::Player))
        return;
    Player& player = other.Get<Player>();
    // Movement is noted before the checks below, so a player who steps and then stops on the point
    // can pay without leaving it.
    if (!player.PlayerNotMoving())
        _waitsForStep = false;
    // The running check matters after a quick exit and return: the exit clears _inPurchaseProcess
    // while the old coroutine may still be waiting in its delay.
    if (_inPurchaseProcess || _isAdMode || _lockedByStartAd || _waitsForStep || _payment.IsRunning())
        return;
    if (player.PlayerNotMoving())
        _payment = Run(Pay(player));
}

void BuyPointController::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player))
        return;
    _lockedByStartAd = false;
    _inPurchaseProcess = false;
    _waitsForStep = false;
    SetPlayerInside(false);
    audioSource->Stop();
}

void BuyPointController::SetPlayerInside(bool isInside) {
    _isPlayerInside = isInside;
    Tweens::Scale(GetObject(), isInside ? scaleWilePlayerInside : defaultScale, 0.5f);
}

bool BuyPointController::HasPlayerOn() const {
    const auto* trigger = GetObject().Find<Collider>();
    if (!trigger)
        return false;
    // Physics is asked directly because _isPlayerInside changes only in trigger events, and none
    // may have arrived when the point is enabled.
    const auto bodies = Physics::Overlapping(trigger->WorldVolume());
    return std::ranges::any_of(bodies, [](const Collider* body) { return body->HasTag(Tags::Player); });
}

void BuyPointController::ShowPrice() {
    priceText->text = _totalPrice == 0 ? "NAN" : Economy::PriceFormatter::FormatPrice(GetRemainMoneyCount());
}

double BuyPointController::Balance() const {
    if (_currency != Currency::Money)
        throw InvalidOperationError(fmt::format("{} not supported", int(_currency)));
    return EconomyManager::CurrentMoneyCount();
}

bool BuyPointController::IsPaid() const {
    return GetRemainMoneyCount() <= NegligibleRest;
}

Task<> BuyPointController::Pay(Ref<Player> player) {
    _inPurchaseProcess = true;
    // Returns with _inPurchaseProcess still set, or OnTriggerStay would start a new payment on
    // each call. A point with nothing left to pay goes on even with an empty wallet, so that its
    // finish is reported.
    if (Balance() <= 0 && !IsPaid())
        co_return;

    const double time = BeginPayment(*player);
    const double toPay = GetRemainMoneyCount();
    // The level is copied when the payment starts. If a listener sets up the next level during a
    // share, the numbers differ and the loop ends before charging for it.
    const auto goesOn = [&, level = _structureLevel] {
        return _isPlayerInside && player->PlayerNotMoving() && level == _structureLevel;
    };
    // The first share is taken at once, as if one delay had already passed.
    double elapsed = delayBetweenCharge;
    UtcTime previous = Clock::UtcNow();
    bool isRefused = false;
    for (double left = time; left > 0 && goesOn();) {
        left -= elapsed;
        // Shares follow the time that passed, not the number of steps. With 80 to pay in 0.8
        // seconds, 0.1 seconds takes 10 and a late wake after 0.2 takes 20.
        isRefused = !PayShare(toPay * elapsed / time);
        if (isRefused)
            break;
        co_await Delay(delayBetweenCharge);
        const UtcTime now = Clock::UtcNow();
        // The clock may have been set back, and a share is never negative.
        elapsed = std::max(0.0, Seconds(now - std::exchange(previous, now)).count());
    }
    ReportPayment();
    // After a refused share the flag stays set, so the point does not try again until the player
    // has left.
    _inPurchaseProcess = isRefused;
}

/// Starts the sound and the bills, and gives the payment's seconds: the richer the player, the longer.
float BuyPointController::BeginPayment(Player& player) {
    if (_totalPrice <= 0)
        Log::Error(LogTag, "Total price is 0");
    const double ratio = Balance() / _totalPrice;
    // The index picks both the sound and the time: a wallet of 50 against a price of 100 gives
    // 0.5, so index 1 and 0.8 seconds. buyPointAudioClips needs three entries, as at throws
    // otherwise.
    const std::size_t length = ratio > 0.8 ? 2 : ratio > 0.4 ? 1 : 0;
    audioSource->PlayOneShot(buyPointAudioClips.at(length));
    Run(ThrowBills(player));
    return PaymentTimes[length];
}

bool BuyPointController::PayShare(double wanted) {
    // Rounds up, so that the shares together do not fall short of the rest: 3.3 becomes 3380/1024,
    // or 3.30078125. The minimum below then keeps the last one from exceeding the rest or the
    // wallet.
    const double rounded = std::ceil(wanted / ShareGrain) * ShareGrain;
    const double share = std::min({rounded, std::max(0.0, Balance()), GetRemainMoneyCount()});
    // The wallet is charged first; a refusal leaves the paid amount as it was.
    if (!EconomyManager::TrySpendMoney(share)) {
        Log::Warning(LogTag, "Bug, can't spend money in buy point controller");
        return false;
    }
    _alreadyPaid += share;
    ShowPrice();
    sharePaidEvent.Raise(_alreadyPaid);
    return true;
}

void BuyPointController::ReportPayment() {
    // A listener may set the point up for the next level.
    const bool isFinish = IsPaid();
    changeStateEvent.Raise({_alreadyPaid, isFinish});
    if (isFinish && !completeAudioClips.empty())
        TarvexSdk::Audio::AudioManager::PlaySound(
            TarvexSdk::ListExtensions::RandomOrDefault(completeAudioClips));
}

Task<> BuyPointController::ThrowBills(Ref<Player> player) {
    for (int thrown = 0; thrown < animationItemCount && _isPlayerInside; ++thrown) {
        SceneObject& bill = moneyObjectToAnimation.Copy(player->topReceivePoint->Position());
        // With the default settings a bill leaves every 0.05 seconds and flies for 0.1, so several
        // are in the air and each removes itself on landing.
        AnimationHelper::DoBringMoveObject(bill, Position(), animationYOffset, animationItemDuration, true)
            .OnComplete(&bill, [&bill] { bill.SetActive(false).Destroy(); });
        ToSdk::VibrationsManagerNew::VibrateLight();
        co_await Delay(delayBetweenItems);
    }
}

bool BuyPointController::MayOfferAd() const {
    return canBoughtByAd && (!_toiletTrain || _toiletTrain->IsTrainPassed()) &&
           Balance() < GetRemainMoneyCount();
}

void BuyPointController::WaitForOffer() {
    _timeToNextAd -= Clock::Delta();
    // The clock may run on below zero: the offer then appears as soon as the ad money covers the
    // whole rest.
    if (_timeToNextAd <= 0 && EconomyManager::GetCurrentAdMoneyCount() >= GetRemainMoneyCount()) {
        _adTimeRemain = OfferTime;
        SetAdMode(true);
    }
}

void BuyPointController::RunOfferDown() {
    // A meter left half full drains in half a second rather than at once, so a player who returns
    // quickly keeps part of it.
    ChangeAdFiller(_adFillerValue - MeterDrainSpeed * Clock::Delta());
    _adTimeRemain -= Clock::Delta();
    if (_adTimeRemain <= 0) {
        _timeToNextAd = Random::Between(60, 79);
        SetAdMode(false);
    }
}

void BuyPointController::SetAdMode(bool isAdMode) {
    _isAdMode = isAdMode;
    adPart->SetActive(isAdMode);
    moneyPart->SetActive(!isAdMode);
    ChangeAdFiller(0);
}

void BuyPointController::ChangeAdFiller(float fill) {
    _adFillerValue = Clamp01(fill);
    const float width = adBackgroundImage->LocalScale().x;
    // The width serves as the full height: at width 2 a fill of 0.25 gives a Y scale of 0.5.
    adBackgroundImage->SetLocalScale({width, width * _adFillerValue, width});
    // RequestAd leaves the ad mode, which calls this method again with 0; that call stops here, so
    // the nesting ends.
    if (_adFillerValue >= 1)
        RequestAd();
}

void BuyPointController::RequestAd() {
    // The next wait is set before the ad is shown, so an ad that brings no reward is still
    // followed by a pause.
    _timeToNextAd = Random::Between(30, 39);
    SetAdMode(false);
    TarvexSdk::Metrics::MetricsManager::AddEvent("ActivateAdBuyPoint", _structureId);

    const auto onResult = [this, level = _structureLevel](AdWatchResult result) {
        // A result that arrives after the point was set up for another level is dropped, or it
        // would pay for a level the ad was not offered for.
        if (result != AdWatchResult::Rewarded || level != _structureLevel)
            return;
        _alreadyPaid = _totalPrice;
        changeStateEvent.Raise({_alreadyPaid, true});
    };
    AdsManager::ShowWithRepeat(AdType::Rewarded, this, onResult, "BuyPoint", {}, 2, 2);
}

} // namespace Root::StructureUpgrades
