#pragma once

#include <functional>

namespace TarvexSdk::TermsFlow {

/// Asks the player, once for each install, to accept the terms.
class TermsFlowManager {
public:
    using Action = std::function<void()>;

    static bool AreTermsAccepted();
    /// The terms step, then the user-tracking step, then `onComplete`.
    static void InitFlow(Action onComplete);
    /// Completes at once when the terms were accepted before, or the settings do not ask for them here.
    static void StartTermsStep(Action onComplete);
    /// Opens the pop-up, which completes when the player presses OK.
    static void InitTermsPopUp(Action onComplete);
    /// Completes at once: this platform has no user-tracking prompt.
    static void StartIosUserTrackingStep(const Action& onComplete);
};

} // namespace TarvexSdk::TermsFlow
