#include "Root/GameInit/GameInitController.h"

#include "Root/GameInit/CompassManager.h"
#include "Root/Progress/OfflineProgressManager.h"
#include "Root/Train/GasTrainController.h"
#include "Root/UI/LevelUpUIController.h"
#include "Root/UI/OfflineProgressUIController.h"

namespace Root::GameInit {
namespace {

Task<> TourLater() {
    co_await Delay(2s);
    CompassManager::ShowNextUpdates();
}

void StartTour() {
    RunDetached(TourLater());
}

/// False when there is nothing to offer. Otherwise the tour follows the offer. An offer that is open, or was
/// open when the game last ended, grows by this absence's income.
bool OfferAwayIncome() {
    auto* kept = UI::OfflineProgressUIController::Find();
    const bool isKept = kept && kept->ShowKept(StartTour);
    double earnings = 0;
    float hours = 0;
    if (!Progress::OfflineProgressManager::HaveOfflineEarnings(earnings, hours))
        return isKept;
    UI::OfflineProgressUIController::Instance().Show(earnings, hours, StartTour);
    return true;
}

} // namespace

void GameInitController::Start() {
    if (auto* levelUp = UI::LevelUpUIController::Find())
        levelUp->ShowKept();
    if (const auto tutorial = Train::GasTrainController::Find(); tutorial && !tutorial->IsTrainPassed())
        return;
    if (!OfferAwayIncome())
        StartTour();
    _isInitialized = true;
}

void GameInitController::OnPause(bool paused) {
    if (!paused && _isInitialized)
        OfferAwayIncome();
}

} // namespace Root::GameInit
