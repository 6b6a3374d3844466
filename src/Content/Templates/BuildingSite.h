#pragma once

#include "Content/Models/Buildings.h"
#include "Content/Templates/Structure.h"

namespace Content::Templates {

/// Bare earth of that size within pegs and tape, around the origin of `site`.
void PegOut(SceneObject& site, Vec2 size, Setting setting);

/// Pegs out the plot {west, south, width, depth}, with supplies on it and a board that says what is to come.
void AddBuildingSite(SceneObject& parent, const Rect& plot, Models::Room room, Setting setting);

/// Until the structure is bought, a wrapped fitting stands in its place.
void WrapUntilBought(Structure& structure);

} // namespace Content::Templates
