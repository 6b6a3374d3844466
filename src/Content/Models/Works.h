#pragma once

#include "Content/Models/Palette.h"

/// What stands where something is yet to be built.
namespace Content::Models {

/// Bare earth with wheel tracks and a chalked outline, centred on the origin. Built anew at every call.
MeshPtr SiteGround(Vec2 size, Setting setting);
/// Pegs joined by striped tape at ankle height, around that much ground. Built anew at every call.
MeshPtr SiteTape(Vec2 size);

/// Bricks, planks, a heap of sand, a cement mixer, pipes or a wheelbarrow: at most 2.2 x 1.4 x 1.4.
MeshPtr BuildingSupplies(int variant);
inline constexpr int BuildingSuppliesCount = 6;

/// Two legs that carry a `RoomSign` at `SignTrestleTopPoint`.
MeshPtr SignTrestle();
inline const Vec3 SignTrestleTopPoint{0, 0.6f, 0};

/// A fitting that is still under its roped dust sheet: 1.6 x 0.9 x 1.
MeshPtr WrappedFitting();

} // namespace Content::Models
