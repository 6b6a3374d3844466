/*
 * Chains the start-up steps as callbacks: the terms step receives a continuation that runs the
 * user-tracking step, which in turn calls the caller's `onComplete`. Acceptance is kept as the
 * number 1 in `ProgressManager`.
 */
#include "TarvexSdk/TermsFlow/TermsFlowManager.h"

#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/TarvexSdkManager.h"
#include "TarvexSdk/TermsFlow/TermsFlowUIController.h"
#include "TarvexSdk/UI/PopUpInitializer.h"

namespace TarvexSdk::TermsFlow {
namespace {

using Progress::ProgressManager;
using SdkSettings::TermsFlowTarget;

constexpr std::string_view CompleteKey = "x_terms_flow_complete";

} // namespace

bool TermsFlowManager::AreTermsAccepted() {
    return ProgressManager::GetInt(CompleteKey) == 1;
}

void TermsFlowManager::InitFlow(Action onComplete) {
    StartTermsStep([onComplete = std::move(onComplete)] { StartIosUserTrackingStep(onComplete); });
}

void TermsFlowManager::StartTermsStep(Action onComplete) {
    const TermsFlowTarget target = TarvexSdkManager::SdkSettings().TermsFlowSettings.EnableTermsFlow;
    const bool isAsked = target == TermsFlowTarget::Android || target == TermsFlowTarget::Both;
    // Skipping does not store acceptance: a player who starts under `Ios` or `Disable` is still
    // asked if the setting later becomes `Both`.
    if (AreTermsAccepted() || !isAsked)
        return onComplete();
    InitTermsPopUp([onComplete = std::move(onComplete)] {
        // Stored before the continuation runs, so a later step that throws does not undo the
        // acceptance.
        ProgressManager::SetInt(CompleteKey, 1);
        onComplete();
    });
}

void TermsFlowManager::InitTermsPopUp(Action onComplete) {
    UI::PopUpInitializer::ShowPopUp<TermsFlowUIController>("TermsFlowManager").Init(std::move(onComplete));
}

void TermsFlowManager::StartIosUserTrackingStep(const Action& onComplete) {
    onComplete();
}

} // namespace TarvexSdk::TermsFlow
