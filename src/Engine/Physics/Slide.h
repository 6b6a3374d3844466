#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

struct SlideResult {
    /// How far the collider gets.
    Vec3 motion{0};
    bool isGrounded = false;
};

/// Works out where a capsule or sphere ends that is moved among the solid colliders: along walls, up kerbs,
/// and out of what it is in. It sets out `startOffset` from where it stands, and is not moved by this.
/// Loose bodies do not stop it.
SlideResult Slide(const Collider& round, Vec3 startOffset, Vec3 motion);

} // namespace Engine
