#pragma once

#include "Content/Prelude.h"

namespace Content {

inline constexpr const char* DesignSceneName = "Design";

/// The first map: a station on a green country road.
void BuildDesignScene(SceneObject& root);

} // namespace Content
