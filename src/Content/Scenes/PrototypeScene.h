#pragma once

#include "Content/Prelude.h"

namespace Content {

inline constexpr const char* PrototypeSceneName = "Prototype";

/// A fenced yard with a pump whose hose is to be carried to a car, and three posts with coloured cables.
void BuildPrototypeScene(SceneObject& root);

} // namespace Content
