#pragma once

#include "Content/Prelude.h"

namespace Content {

inline constexpr const char* SecondSceneName = "SecondScene";

/// The second map: a diner in the desert.
void BuildSecondScene(SceneObject& root);

} // namespace Content
