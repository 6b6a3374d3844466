#pragma once

#include "Content/Prelude.h"
#include "Engine/Canvas/Canvas.h"

namespace Content::Screens {

/// Covers the screen with the game's title over a landscape. It needs no camera.
Canvas& AddTitleScreen(SceneObject& root);
/// The same with a loading bar, for while the game changes maps.
void AddLoaderScreen(SceneObject& root);

} // namespace Content::Screens
