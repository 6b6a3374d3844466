#pragma once

#include "bench/Trial.h"

namespace Bench {

/// Times the autopilot and the newcomer over each tutorial of the first map, on that many seeds from the
/// trial's on, and prints the times side by side. They are game seconds, the same on any machine, and are
/// not judged here: a story does that.
void PrintTutorialTimes(const Trial& trial, int seeds);

} // namespace Bench
