#pragma once

#include "Engine/Core/Clock.h"

#include <string>
#include <vector>

namespace TarvexSdk::Metrics {

/// Names and values, in the order in which they are sent.
using MetricParameters = std::vector<std::pair<std::string, std::string>>;

/// One queued event. A text that was not given is empty.
struct MetricEvent {
    Engine::UtcTime DateTime;
    std::string Type;
    std::string SubType;
    std::string Value;
    /// The parameters as a JSON object.
    std::string ParametersValue;
    int CurrentPlaytime = 0;
};

} // namespace TarvexSdk::Metrics
