#pragma once

#include "Content/Scenes/SitePlan.h"

namespace Content {

/// A model that stands somewhere for the look of it.
struct Prop {
    MeshPtr model;
    Vec2 point{0};
    float yaw = 0;
    /// Whether the player and people bump into it.
    bool isSolid = false;
};

void AddProps(SceneObject& parent, const std::vector<Prop>& props);

/// The flags, the balloons and the air pump that every plaza has.
void AddPlazaDressing(SceneObject& parent, const SitePlan& plan);

/// Flowers and tufts over a bed, the same at every launch. Nothing grows within `bare`, nor by a solid prop
/// of `parent`.
void AddLowPlants(SceneObject& parent, const Rect& bed, Models::Setting setting, const Rect& bare = {});

/// A row of small bushes and flowers along a narrow bed.
void AddShrubs(SceneObject& parent, const Rect& bed, Models::Setting setting);

/// Fills the land outside the fences with what grows in the plan's setting, but for the `clearings`.
void AddWilds(SceneObject& root, const SitePlan& plan, const std::vector<Rect>& clearings = {});

} // namespace Content
