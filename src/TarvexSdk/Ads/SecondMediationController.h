#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Ads {

/// The place of a second mediation service, which this platform does not have.
class SecondMediationController : public TarvexSdkController {
public:
    /// What `LateInit` calls, when it is set.
    static std::function<void()>& LateInitHook() { return Slot<State>().hook; }

    static void LateInit() {
        if (LateInitHook())
            LateInitHook()();
    }

private:
    struct State {
        std::function<void()> hook;
    };

    void Init() override {}
};

} // namespace TarvexSdk::Ads
