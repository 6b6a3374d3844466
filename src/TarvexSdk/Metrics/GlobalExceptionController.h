#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Metrics {

/// Turns every exception that the engine logs into a metric.
class GlobalExceptionController : public TarvexSdkController {
private:
    void Init() override;
};

} // namespace TarvexSdk::Metrics
