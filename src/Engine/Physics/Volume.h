#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Engine {

/// A box or a capsule as it stands in the world. A sphere is a capsule without length.
struct Volume {
    Vec3 center{0};
    glm::mat3 axes{1};
    /// Half the size of a box. Of a capsule, y is half the distance between the centres of its caps.
    Vec3 half{0};
    float radius = 0;
    bool isBox = false;

    static Volume Box(Vec3 center, Vec3 size, Quat rotation = NoRotation);
    static Volume Sphere(Vec3 center, float radius);
    /// The height counts the caps, and runs along the rotation's up axis.
    static Volume Capsule(Vec3 center, float radius, float height, Quat rotation = NoRotation);

    Bounds Extent() const;
};

/// How two volumes stand to each other.
struct Gap {
    /// Below zero when they overlap. Between two boxes that are apart it may be too small, never too large.
    float distance = 0;
    /// The direction that takes the first volume away from the second.
    Vec3 normal{0, 1, 0};
};

Gap GapBetween(const Volume& first, const Volume& second);

/// How far `moving` can go along a direction of length 1 before it touches `obstacle`: 0 when it already
/// does, none when it stays clear for the whole `range`.
std::optional<float> Sweep(Volume moving, Vec3 direction, float range, const Volume& obstacle);

} // namespace Engine
