#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// The overview of the maps, with a camera and a canvas of its own. It hides `mainUi` while it is shown.
void AddMapSelectScreen(SceneObject& parent, SceneObject& mainUi);

} // namespace Content::Screens
