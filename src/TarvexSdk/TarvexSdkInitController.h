#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk {

/// Runs start-up in the boot scene: the online services, the settings, then the terms or the ad mediation.
class TarvexSdkInitController : public Component {
private:
    void Start() override { Run(StartUp()); }
    void Update() override;

    static Task<> StartUp();
};

} // namespace TarvexSdk
