#pragma once

#include "Content/Scenes/SitePlan.h"

namespace Content {

/// The desert in and around the second map's lot.
void AddSecondScenery(SceneObject& root, const SitePlan& plan);

} // namespace Content
