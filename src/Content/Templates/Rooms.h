#pragma once

#include "Content/Models/Buildings.h"
#include "Content/Templates/Structure.h"
#include "Root/Environment/DoorController.h"

namespace Content::Templates {

/// The gap that a door needs between the ends of two walls.
inline constexpr float DoorwayWidth = 2 * Models::DoorLeafWidth + 0.4f;

/// A solid wall between two points (x, z).
SceneObject& AddWall(SceneObject& parent, Vec2 from, Vec2 to, Models::WallKind kind, Setting setting);

/// A high wall along X with windows, and behind it a hedge that keeps the player from where it would hide
/// them.
void AddBackWall(SceneObject& parent, float west, float east, float z, Setting setting);

/// The room's sign on the back wall at `z`: low, so that it hides nobody behind the wall.
void AddRoomSign(SceneObject& parent, float x, float z, Models::Room room, Setting setting);

/// A swing door of two leaves along X, with a mat on its outside, which is -Z. A yaw of -90 makes that east.
Root::Environment::DoorController& AddDoor(SceneObject& parent, Vec3 position, float yaw, Setting setting);

/// A room that can be extended leaves its west wall to the extension.
enum class WestSide { Wall, Open };

/// A floor and four walls on the plot {west, south, width, depth}, with the room's sign on the back wall and
/// a door in the east wall at `doorZ`.
void AddRoom(SceneObject& parent, Rect plot, float doorZ, Models::Room room, Setting setting,
             WestSide westSide = WestSide::Wall);

/// The structure "upgrades-room" on a plot of at least 6 x 5, sold outside its door on the east.
Structure AddUpgradesRoom(SceneObject& parent, Rect plot, Setting setting);

} // namespace Content::Templates
