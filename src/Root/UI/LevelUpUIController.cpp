/*
 * Offers the reward of a new level and pays it once, plain or threefold. Show stores the sum and
 * saves it before it asks for a turn, Open fills the labels and blocks the camera, and either
 * button leads to Pay, which ends in Hide and frees the camera.
 */
#include "Root/UI/LevelUpUIController.h"

#include "Root/Camera/CameraScheduler.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Economy/PriceFormatter.h"
#include "Root/UI/UiClick.h"

namespace Root::UI {

using Camera::CameraScheduler;

namespace {
constexpr const char* BlockReason = "levelup-ui";
}

void LevelUpUIController::Show(int level, double moneyCount) {
    const bool isOffered = _offer.IsOffered();
    _level = level;
    // With 100 on offer, a further 50 makes 150 under the newer level. With no offer, the old sum
    // is already settled and is replaced.
    _moneyCount = isOffered ? _moneyCount + moneyCount : moneyCount;
    _kept.Keep({_moneyCount, double(level)});
    _offer.OpenInTurn(*this, [this] { Open(); });
}

void LevelUpUIController::ShowKept() {
    // Without the second test, Show would add the kept sum to itself: 100 would become 200.
    if (const auto kept = _kept.Find(); kept && !_offer.IsOffered())
        Show(int(kept->detail), kept->amount);
}

void LevelUpUIController::Open() {
    moneyCountText->SetText(Economy::PriceFormatter::FormatPrice(_moneyCount));
    levelText->SetText(std::to_string(_level));
    // Tested before Begin, so that opening again to show a larger sum does not block a second
    // time.
    if (!_offer.IsOpen())
        CameraScheduler::Block(BlockReason);
    _offer.Begin();
    GetObject().SetActive(true);
    Run(ShowTakeButtonLater());
}

void LevelUpUIController::Hide() {
    CameraScheduler::Unblock(BlockReason);
    GetObject().SetActive(false);
    _offer.End();
}

void LevelUpUIController::Start() {
    _offer.plainButton = *hideButton;
    hideButton->onClick.Add(this, [this] {
        if (_offer.IsAdUnderWay())
            return;
        PlayUiClick();
        Pay(1);
    });
    x3AdButton->onClick.Add(this,
                            [this] { _offer.RequestAd(this, "LevelUpController", [this] { Pay(3); }); });
}

void LevelUpUIController::OnDestroy() {
    if (_offer.IsOpen())
        CameraScheduler::Unblock(BlockReason);
}

Task<> LevelUpUIController::ShowTakeButtonLater() {
    hideButton->GetObject().SetActive(false);
    co_await Delay(2s);
    hideButton->GetObject().SetActive(true);
}

void LevelUpUIController::Pay(double factor) {
    if (!_offer.IsOpen())
        return;
    _kept.Drop();
    Economy::EconomyManager::AddMoney(_moneyCount * factor, true);
    Hide();
}

} // namespace Root::UI
