#pragma once

#include "Content/Prelude.h"

namespace Content::Screens {

/// Covers the screen with the game's title while it starts or changes maps. It needs no camera.
void AddLoaderScreen(SceneObject& root);

} // namespace Content::Screens
