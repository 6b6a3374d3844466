#pragma once

#include "Content/Models/Palette.h"

namespace Content::Models {

/// A stall with its bowl, without its door: 1.8 x 1.9 x 2.2, open towards -Z. Stalls stand 1.8 apart.
MeshPtr ToiletStall();
inline const Vec3 StallSize{1.8f, 1.9f, 2.2f};
/// Where a figure's origin is when it sits on the bowl, facing -Z.
inline const Vec3 StallSeatPoint{0, 0, 0.3f};
/// A free spot of the floor, for the rubbish bag.
inline const Vec3 StallTrashPoint{0.4f, 0, -0.45f};
inline const Vec3 StallTopPoint{0, 2.4f, 0.3f};

/// The door, 1.3 wide, which reaches from its hinge along -X: a yaw of -90 swings it out.
MeshPtr StallDoor();
inline const Vec3 StallHingePoint{0.65f, 0, -1.05f};

/// Puddles, strewn paper and a stench, to be shown at the origin of a dirty stall.
MeshPtr StallDirt();

/// A basin under a mirror, with its back at z = 0.3: 1.1 x 1.9 x 0.6.
MeshPtr Sink();
/// A mop in a yellow bucket, 0.6 x 1.4.
MeshPtr MopBucket();

} // namespace Content::Models
