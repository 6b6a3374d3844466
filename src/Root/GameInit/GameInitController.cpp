#include "Root/GameInit/GameInitController.h"

#include "Root/GameInit/CompassManager.h"
#include "Root/Progress/OfflineProgressManager.h"
#include "Root/Train/GasTrainController.h"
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

/// False when there is nothing to offer. Otherwise the tour follows the offer.
bool OfferAwayIncome() {
    double earnings = 0;
    float hours = 0;
    if (!Progress::OfflineProgressManager::HaveOfflineEarnings(earnings, hours))
        return false;
    UI::OfflineProgressUIController::Instance().Show(earnings, hours, StartTour);
    return true;
}

} // namespace

void GameInitController::Start() {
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
