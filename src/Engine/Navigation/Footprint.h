#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

struct Volume;

/// Navigation works on level ground. A ground point holds a place's X and Z.
inline Vec2 OnGround(Vec3 place) {
    return {place.x, place.z};
}

inline Vec3 AtHeight(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

/// The direction a quarter turn clockwise, seen from above.
inline Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// The ground that something covers: a rectangle, and all within `rounding` of it.
struct Footprint {
    Vec2 center{0};
    /// To the right and forward.
    Vec2 halfSize{0};
    Vec2 forward{0, 1};
    float rounding = 0;

    /// The rectangle along the axes that has these opposite corners.
    static Footprint Between(Vec2 a, Vec2 b) { return {(a + b) * 0.5f, glm::abs(b - a) * 0.5f}; }
    static Footprint Under(const Bounds& box) { return Between(OnGround(box.min), OnGround(box.max)); }
    static Footprint Under(const Volume& volume);

    /// How far the point lies outside; 0 within.
    float DistanceTo(Vec2 point) const;
    /// The distance from the centre to the sides of the smallest rectangle along the axes around it.
    Vec2 Reach() const;

    bool operator==(const Footprint&) const = default;
};

} // namespace Engine
