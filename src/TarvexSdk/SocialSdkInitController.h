#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk {

/// There is no social service on this platform. It is kept so that scenes that hold it work.
class SocialSdkInitController : public TarvexSdkController {
private:
    void Init() override {}
};

} // namespace TarvexSdk
