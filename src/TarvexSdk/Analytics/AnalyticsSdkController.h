#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Analytics {

/// Starts the analytics service, and switches its crash reports on.
class AnalyticsSdkController : public TarvexSdkController {
private:
    void Init() override;
};

} // namespace TarvexSdk::Analytics
