#pragma once

#include "Content/Prelude.h"

namespace Content {

/// Starts the SDK, and then makes way for the loader scene.
void BuildBootScene(SceneObject& root);

} // namespace Content
