#pragma once

#include "Engine/Navigation/Footprint.h"

#include <vector>

namespace Drive {

/// What each moving car covers now and for about a second.
std::vector<Engine::Footprint> GroundAboutToBeDrivenOver();
/// Where someone would make a car that has somewhere to go stand still.
std::vector<Engine::Footprint> GroundThatDriversWatch();

} // namespace Drive
