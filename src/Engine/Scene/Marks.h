#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// Where components draw what a player never sees, for the overview of a lot. All points are in the world.
class Marks {
public:
    virtual ~Marks() = default;

    virtual void Sphere(Vec3 center, float radius, Color color) = 0;
    virtual void Line(Vec3 from, Vec3 to, Color color) = 0;
    /// Filled, and seen from both sides.
    virtual void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) = 0;
};

} // namespace Engine
