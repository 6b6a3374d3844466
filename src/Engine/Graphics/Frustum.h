#pragma once

#include "Engine/Graphics/View.h"

#include <array>

namespace Engine {

/// The space that a view shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box just outside a corner. With a sweep, the box is dragged along it.
    bool Touches(const Bounds& box, Vec3 sweep = Vec3(0)) const;

private:
    std::array<Vec4, 6> _planes;
};

} // namespace Engine
