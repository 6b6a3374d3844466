#pragma once

#include "TarvexSdk/UI/BasePopUpController.h"

namespace TarvexSdk::TermsFlow {

/// Offers the privacy policy and the terms of service, and stays until the player presses OK.
class TermsFlowUIController : public UI::BasePopUpController {
public:
    /// `onComplete` runs at the press of OK, while the pop-up is still shrinking.
    void Init(std::function<void()> onComplete);
};

} // namespace TarvexSdk::TermsFlow
