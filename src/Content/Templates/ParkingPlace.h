#pragma once

#include "Content/Templates/Parts.h"

namespace Content::Templates {

/// A parking line whose car stops on `carPoint` and heads -X. Its money pile, its street light and the point
/// where passengers get out lie along an island, `islandOffset` to the north. The id is the pile's.
void AddParkingPlace(SceneObject& parent, Vec3 carPoint, float islandOffset, std::string id, Setting setting);

/// A lamp that is lit while the player is near it.
void AddStreetLight(SceneObject& parent, Vec3 position);

} // namespace Content::Templates
