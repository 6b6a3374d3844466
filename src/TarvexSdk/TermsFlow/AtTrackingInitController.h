#pragma once

#include "TarvexSdk/Ads/AdsManager.h"

namespace TarvexSdk::TermsFlow {

/// Listens for the request to show the user-tracking prompt, which this platform does not have.
class AtTrackingInitController : public Component {
private:
    void Start() override {
        Ads::AdsManager::OnShowAtTracking().Add(this, [] {});
    }
};

} // namespace TarvexSdk::TermsFlow
