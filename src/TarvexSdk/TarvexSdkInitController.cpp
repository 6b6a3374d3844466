/*
 * Drives start-up through a coroutine and a poll in `Update`. `StartUp` waits for the online
 * services, reads the target and picks one of two paths. The terms path passes
 * `CompleteInitialization` on as its callback, while the mediation path sets a flag in the shared
 * `State` that `Update` turns into the same call.
 */
#include "TarvexSdk/TarvexSdkInitController.h"

#include "Engine/Async/Answer.h"
#include "Engine/Core/Launch.h"
#include "Engine/Scene/Runtime.h"
#include "Platform/OnlineServices.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Ads/MediationAdsService.h"
#include "TarvexSdk/TarvexSdkManager.h"
#include "TarvexSdk/TermsFlow/TermsFlowManager.h"

namespace TarvexSdk {
namespace {

using SdkSettings::TermsFlowTarget;

struct State {
    bool _isInitRequested = false;
};

/// The game needs nothing of the online services, so it starts without them too.
Task<> WaitForOnlineServices() {
    Answer<std::optional<std::string>> answer;
    Services().onlineServices->Initialize(answer.Receiver());
    if (const auto [error] = co_await answer.Received(); error)
        Log::Warning("Tarvex", "The online services did not start: " + *error);
}

/// Nothing can start without the settings, so their error ends the program.
std::optional<TermsFlowTarget> ReadTarget() {
    try {
        return TarvexSdkManager::SdkSettings().TermsFlowSettings.EnableTermsFlow;
    } catch (const std::exception& error) {
        Runtime::Abort(fmt::format("The SDK settings cannot be used: {}", error.what()));
        return std::nullopt;
    }
}

void StartMediation() {
    // With the ads already initialised no request is made, so this path does not complete start-up
    // again.
    if (Ads::AdsManager::IsInitialized())
        return;
    Log::Info("Start Mediation flow");
    const auto requestInit = [] { Slot<State>()._isInitRequested = true; };
    if (!Ads::MediationAdsService::TryInstall(requestInit))
        requestInit();
}

} // namespace

void TarvexSdkInitController::Update() {
    // The exchange clears the flag before the call, so one request leads to one completion, even
    // if the call throws.
    if (std::exchange(Slot<State>()._isInitRequested, false))
        TarvexSdkManager::CompleteInitialization();
}

// Being static, the coroutine keeps no pointer to the controller across the wait. When
// `ReadTarget` has failed there is no target, and neither path starts.
Task<> TarvexSdkInitController::StartUp() {
    co_await WaitForOnlineServices();
    const auto target = ReadTarget();
    if (target == TermsFlowTarget::FullMediation)
        StartMediation();
    else if (target)
        TermsFlow::TermsFlowManager::InitFlow(TarvexSdkManager::CompleteInitialization);
}

} // namespace TarvexSdk
