#pragma once

#include "Content/Models/Palette.h"

/// The pieces of roofless buildings. Those that take a length or a size are built anew at every call.
namespace Content::Models {

/// `Low` (0.7) is for walls between the camera and a room, `Side` (1.3) for those beside it, and `High` and
/// `Windows` (2.4) for back walls.
enum class WallKind { Low, Side, High, Windows };
inline constexpr float WallThickness = 0.3f;

/// A wall between two points (x, z) of the ground, with a post at each end.
MeshPtr Wall(Vec2 from, Vec2 to, WallKind kind, Setting setting);

enum class Room { Shop, Cafe, Kitchen, Toilets, Upgrades };

/// Tiles in the colours of a room, centred on the origin, with their top at `FloorHeight`.
MeshPtr Floor(Vec2 size, Room room);
inline constexpr float FloorHeight = 0.02f;

/// A board with the room's emblem, 2.4 x 1.6, for the top of a back wall.
MeshPtr RoomSign(Room room, Setting setting);

/// One leaf of a swing door, 1 high, that reaches from its hinge at the origin along +X.
MeshPtr DoorLeaf();
inline constexpr float DoorLeafWidth = 1.1f;
/// A flat runner of 2 x 3 that lies through a doorway, with chevrons that point to +Z.
MeshPtr DoorMat();
/// A striped post under a lamp, for each side of a doorway: 0.6 x 2.3.
MeshPtr DoorPost(Setting setting);

/// The upgrades room's desk, with a computer and a big green arrow: 2.4 x 2.3 x 1.
MeshPtr UpgradesDesk(Setting setting);
/// A red tool chest, 1.1 x 1.2 x 0.6.
MeshPtr ToolChest();
/// A leafy plant in a pot, 0.9 x 1.3.
MeshPtr PottedPlant();

} // namespace Content::Models
