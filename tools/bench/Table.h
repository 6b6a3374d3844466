#pragma once

#include "bench/Trial.h"

namespace Bench {

/// Prints each figure of each map beside its target, and below them what else is worth knowing. `maps` holds
/// the findings by map and then by trial. Times are only judged when asked for. False when a target is
/// missed.
bool PrintTable(const Findings& maps, bool judgesTimes);

} // namespace Bench
