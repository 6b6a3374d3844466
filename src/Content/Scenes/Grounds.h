#pragma once

#include "Content/Scenes/SitePlan.h"

namespace Content {

/// The land that a scene shows: it reaches past all that the camera can see from the lot.
Rect LandOf(const SitePlan& plan);
/// The road with its verges, up to the fence on its far side.
Rect RoadsideOf(const SitePlan& plan);

/// What is there before anything is bought: the land, the road, the forecourt's asphalt with its markings,
/// the plaza, the pavement, and the fences that keep the player in.
void AddGrounds(SceneObject& root, const SitePlan& plan);

} // namespace Content
