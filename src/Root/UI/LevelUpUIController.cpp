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
    if (_offer.IsOpen())
        moneyCount += _moneyCount;
    else
        CameraScheduler::Block(BlockReason);
    _moneyCount = moneyCount;
    _kept.Keep({moneyCount, double(level)});
    moneyCountText->SetText(Economy::PriceFormatter::FormatPrice(moneyCount));
    levelText->SetText(std::to_string(level));
    _offer.Begin();
    GetObject().SetActive(true);
    Run(ShowTakeButtonLater());
}

void LevelUpUIController::ShowKept() {
    if (const auto kept = _kept.Find(); kept && !_offer.IsOpen())
        Show(int(kept->detail), kept->amount);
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
