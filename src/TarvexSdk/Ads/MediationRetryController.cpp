/*
 * Tries to install the service once, then rechecks on a timer, disabling itself when ads are
 * initialized and restarting the service otherwise.
 */
#include "TarvexSdk/Ads/MediationRetryController.h"

#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Ads/MediationAdsService.h"

namespace TarvexSdk::Ads {

void MediationRetryController::Init() {
    if (!AdsManager::IsInitialized())
        MediationAdsService::TryInstall();
}

void MediationRetryController::Update() {
    if (!_timeLeft.Tick(_recheckDuration))
        return;
    if (AdsManager::IsInitialized()) {
        SetEnabled(false);
    } else if (auto* service = dynamic_cast<MediationAdsService*>(AdsManager::GetAdsService())) {
        // Doubled before each restart: 60 becomes 120, then 240.
        _recheckDuration *= 2;
        service->Init();
    }
}

} // namespace TarvexSdk::Ads
