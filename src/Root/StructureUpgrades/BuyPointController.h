#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Root/Prelude.h"
#include "Root/StructureUpgrades/ProductionStructureUpgrade.h"

namespace Engine {
class AudioSource;
}

namespace Engine {
class SpriteRenderer;
}

namespace Engine {
class WorldText;
}

namespace Root::Character {
class Player;
}

namespace Root::Train {
class ToiletTrainController;
}

namespace Root::StructureUpgrades {

struct BuyPointChangeStateEventArgs {
    double AlreadyPaid = 0;
    bool IsFinish = false;
};

/// A spot on the ground that sells one level of one structure. The player who stands still on it pays in
/// shares; one who cannot afford the rest is now and then offered it for an ad. The point only reports what
/// is paid: its listeners store that and buy the level.
class BuyPointController : public Component {
public:
    float delayBetweenCharge = 0.1f;
    bool canBoughtByAd = true;
    Ref<WorldText> priceText;
    Ref<SpriteRenderer> icon;
    Ref<SceneObject> moneyPart;
    Ref<SceneObject> adPart;
    /// The ad's meter: its scale along Y shows the fill.
    Ref<SceneObject> adBackgroundImage;

    Ref<AudioSource> audioSource;
    std::vector<AudioClip> completeAudioClips;
    /// For a short, a medium and a long payment.
    std::vector<AudioClip> buyPointAudioClips;

    Template moneyObjectToAnimation;
    float animationYOffset = 3;
    int animationItemCount = 5;
    float delayBetweenItems = 0.05f;
    float animationItemDuration = 0.1f;
    float defaultScale = 1;
    float scaleWilePlayerInside = 1.1f;

    /// Raised when a payment ends, finished or not, and when an ad has paid the rest.
    Event<const BuyPointChangeStateEventArgs&> changeStateEvent;

    /// Raised with the amount paid so far in the frame of each share, so that it is saved with the wallet.
    Event<double> sharePaidEvent;

    /// Sets the point up for one level. Throws InvalidOperationError for a currency other than money.
    void Init(double totalPrice, double alreadyPaid, Currency currency,
              ProductionStructureUpdateIcon iconType, const std::string& productionStructureIdForMetrics,
              int productionStructureLevel);

    const std::string& ProductionStructureId() const { return _structureId; }
    int ProductionStructureLevel() const { return _structureLevel; }
    double GetRemainMoneyCount() const { return _totalPrice - _alreadyPaid; }

    /// While the ad is offered the point takes no money.
    bool IsAdMode() const { return _isAdMode; }
    /// One that came up under the player's feet takes no money until they have moved.
    bool WaitsForStep() const { return _waitsForStep; }

    /// Removes every listener of both events.
    void ClearEventsWatchers();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetPlayerInside(bool isInside);
    bool HasPlayerOn() const;
    void ShowPrice();
    double Balance() const;
    bool IsPaid() const;

    Task<> Pay(Ref<Character::Player> player);
    float BeginPayment(Character::Player& player);
    bool PayShare(double wanted);
    void ReportPayment();
    Task<> ThrowBills(Ref<Character::Player> player);

    bool MayOfferAd() const;
    void WaitForOffer();
    void RunOfferDown();
    void SetAdMode(bool isAdMode);
    void ChangeAdFiller(float fill);
    void RequestAd();

    std::string _structureId;
    int _structureLevel = 0;
    double _totalPrice = 0;
    double _alreadyPaid = 0;
    Currency _currency = Currency::Money;

    bool _isPlayerInside = false;
    /// Also stays set, until the player leaves, after a payment that found no money.
    bool _inPurchaseProcess = false;
    TaskHandle _payment;
    /// The point came up under the player's feet: it takes nothing until they have moved.
    bool _waitsForStep = false;

    bool _isAdMode = false;
    bool _lockedByStartAd = false;
    float _adFillerValue = 0;
    float _timeToNextAd = 60;
    float _adTimeRemain = 0;
    Ref<Train::ToiletTrainController> _toiletTrain;
};

} // namespace Root::StructureUpgrades
