#pragma once

#include "Content/Scenes/SitePlan.h"

namespace Content {

/// The first map's street furniture, and the farms and woods around it.
void AddDesignScenery(SceneObject& root, const SitePlan& plan);

} // namespace Content
