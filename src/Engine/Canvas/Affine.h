#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Engine {

/// A map from one plane to another: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    /// How much longer the more stretched axis becomes.
    float Scale() const { return std::max(Length(x), Length(y)); }

    /// The point that lands on `image`; none when the map flattens the plane.
    std::optional<Vec2> Undo(Vec2 image) const {
        const float area = x.x * y.y - x.y * y.x;
        if (std::abs(area) < 1e-9f)
            return std::nullopt;
        const Vec2 way = image - origin;
        return Vec2{way.x * y.y - way.y * y.x, x.x * way.y - x.y * way.x} / area;
    }

    /// The upright rectangle around where a rectangle lands.
    Rect Around(const Rect& rect) const {
        const Vec2 size = glm::abs(x) * rect.width + glm::abs(y) * rect.height;
        const Vec2 least = (*this)(rect.Center()) - size * 0.5f;
        return Rect::At(least, size);
    }
};

} // namespace Engine
