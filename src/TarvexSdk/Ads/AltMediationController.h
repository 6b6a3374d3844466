#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Ads {

/// The place of an alternative mediation service, which this platform does not have.
class AltMediationController : public TarvexSdkController {
private:
    void Init() override {}
};

} // namespace TarvexSdk::Ads
