#pragma once

#include "drive/Autopilot/Lot.h"

namespace Drive {

/// A number that changes with every purchase, and with every step of a tutorial.
int CountProgress(const Lot& lot);
/// What keeps the game from moving on, in words.
std::string DescribeWait(const Lot& lot);
/// The type of the items on the stack, or "nozzle"; empty for empty hands.
std::string_view KindInHands(const Lot& lot);

} // namespace Drive
