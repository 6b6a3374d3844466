#pragma once

#include "Content/Prelude.h"
#include "Engine/Input/Stick.h"

namespace Content::Screens {

/// What the rest of a map scene needs of its screen layer. Everything else in it is found as a singleton.
struct MapScreens {
    /// For the player's `InputManager`.
    Stick& stick;
    /// For the movement tutorial.
    SceneObject& movingTrainPopUp;
};

/// Builds the whole screen layer of a map scene, under a new canvas.
MapScreens AddMapScreens(SceneObject& root);

} // namespace Content::Screens
