#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// The corners of a flat figure that does not cross itself, in either order; x is right and y up.
using Outline = std::vector<Vec2>;

/// The corners of triangles that cover a polygon, three indices each. `normal` is the side from which the
/// polygon runs clockwise; the triangles run the same way.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec3>& polygon, Vec3 normal);

/// Outlines, centred on the origin.
namespace Outlines {

/// A rectangle whose corners are cut off by `corner`.
Outline Rectangle(float width, float height, float corner = 0);
/// A regular polygon with a level edge at the bottom.
Outline Circle(float radius, int sides = 10);
/// A five-pointed star with its first point up.
Outline Star(float radius);
/// The outline, running clockwise.
Outline Clockwise(Outline outline);
/// Moves every edge of a clockwise outline inward by the distance.
Outline Inset(const Outline& outline, float distance);

} // namespace Outlines
} // namespace Engine
