#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Ads {

/// Installs the ads service where start-up has not, and starts it again after a failure, ever more rarely.
class MediationRetryController : public TarvexSdkController {
private:
    void Init() override;
    void Update() override;

    Timer _timeLeft;
    float _recheckDuration = 60;
};

} // namespace TarvexSdk::Ads
