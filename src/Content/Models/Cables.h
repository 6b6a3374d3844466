#pragma once

#include "Content/Models/Palette.h"

/// The pieces of the prototype's cables. What is white is there to be tinted.
namespace Content::Models {

/// A plug's white grip, from the cable at the origin to `PlugContactPoint`, and its metal nose beyond that.
MeshPtr PlugGrip();
MeshPtr PlugNose();
inline const Vec3 PlugContactPoint{0, 0, 0.34f};

/// A socket's white collar, 0.4 across, which a plug enters at the origin towards +Z, and its dark mouth.
MeshPtr SocketCollar();
MeshPtr SocketMouth();

/// A white ball 1 across, and a white pipe as wide from z = -1 to 1.
MeshPtr CablePoint();
MeshPtr CableSegment();

/// A charging post, 0.8 x 1.7 x 0.5, with room for a socket at `PostSocketPoint`.
MeshPtr SocketPost();
inline const Vec3 PostSocketPoint{0, 0.85f, -0.33f};

/// A kerbed square of asphalt about the origin, with a dashed line and a bay for a car along X, in a meadow
/// without end.
MeshPtr Yard(float side, Vec2 bay);

} // namespace Content::Models
