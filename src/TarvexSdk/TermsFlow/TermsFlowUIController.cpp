/*
 * Sets up the terms pop-up on its base class and wires three buttons: two open a page in the
 * browser, the third closes the pop-up and hands control back through `onComplete`.
 */
#include "TarvexSdk/TermsFlow/TermsFlowUIController.h"

#include "Engine/Core/Launch.h"
#include "Platform/Browser.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::TermsFlow {

void TermsFlowUIController::Init(std::function<void()> onComplete) {
    BasePopUpController::Init("TermsFlow");
    CloseOnlyByButton = true;

    DocumentElement& root = _document->Root();
    // The settings are read at the press, so ones replaced in the meantime take effect.
    root.Get("PrivacyButton").onPointerUp.Add(this, [] {
        Services().browser->Open(TarvexSdkManager::SdkSettings().PrivacyPolicyUrl);
    });
    root.Get("TermsButton").onPointerUp.Add(this, [] {
        Services().browser->Open(TarvexSdkManager::SdkSettings().TermsOfServiceUrl);
    });
    root.Get("OkButton").onPointerUp.Add(this, [this, onComplete = std::move(onComplete)] {
        Close();
        onComplete();
    });
}

} // namespace TarvexSdk::TermsFlow
