#pragma once

#include "Content/Models/Shop.h"

namespace Content::Models {

/// 2.4 x 1.7 x 1.2. At level 1 half of it is a grate for four hot dogs; at level 2 all of it, for eight.
MeshPtr Grill(int level);
/// Where the hot dog `index` (0 to 7) lies, turned by a yaw of 90.
Vec3 GrillPlacePoint(int index);

/// A packing bench of 3.4 x 1.1 at level 1 or 2: a tray for hot dogs, a mat, and a tray for full boxes.
MeshPtr BoxingTable(int level);
/// The middles of the two trays, each 1 x 0.9, and of the mat on which a box is filled.
inline const Vec3 BoxingHotDogsPoint{-1.1f, CounterHeight + 0.03f, 0};
inline const Vec3 BoxingFillPoint{0, CounterHeight + 0.03f, 0};
inline const Vec3 BoxingBoxesPoint{1.1f, CounterHeight + 0.03f, 0};

/// The drive-through counter, 3 x 1.1, with a striped sill and a sign beside it, at level 1 or 2. Cars stop
/// at +Z.
MeshPtr DriveThroughCounter(Setting setting, int level);
/// The middle of a tray of 1.7 x 0.8, for boxes.
inline const Vec3 DriveThroughBoxesPoint{0.4f, CounterHeight + 0.03f, 0};

/// A round table, 1.5 across. Its two chairs stand at plus and minus `CafeChairPoint`.
MeshPtr CafeTable(Setting setting);
inline const Vec3 CafeTableTopPoint{0, 0.82f, 0};
inline const Vec3 CafeChairPoint{1.15f, 0, 0};
/// A chair that faces +Z. A figure sits on it when it has the chair's origin and rotation.
MeshPtr CafeChair(Setting setting);

/// 1.1 x 1.7 x 0.7.
MeshPtr Jukebox();
/// A board on a post that pictures the dishes: 1.5 x 2.3.
MeshPtr MenuBoard(Setting setting);

} // namespace Content::Models
