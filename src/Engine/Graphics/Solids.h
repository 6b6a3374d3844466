#pragma once

#include "Engine/Graphics/Outline.h"
#include "Engine/Graphics/Shape.h"

#include <optional>

/// The shapes that models start from. Unless told otherwise a solid stands on the origin, centred on the
/// vertical axis, and a picture stands upright and faces -Z.
namespace Engine::Solids {

/// Sharp edges: for slats, trim and other things too thin for a bevel. 12 triangles.
Shape Box(Vec3 size, Color color);
/// A box with every edge rounded. 44 triangles.
Shape RoundedBox(Vec3 size, float bevel, Color color);
/// A box with rounded edges but for those of its foot. 30 triangles, and 6 underneath.
Shape Block(Vec3 size, float bevel, Color color);

/// A level cut through a `Loft`: a rectangle with its corners cut off, shifted forward by `z`.
struct Tier {
    float y, width, depth;
    float corner = 0;
    float z = 0;
    /// The colour from the tier before this one onward.
    std::optional<Color> paint = {};
};
/// A skin over tiers that are listed from the bottom up, closed at both ends.
Shape Loft(Color color, const std::vector<Tier>& tiers);

/// A level cut through a `Lathe`.
struct Hoop {
    float radius, y;
    /// The colour from the hoop before this one onward.
    std::optional<Color> paint = {};
};
/// A profile, listed from the bottom up, turned about the vertical axis and closed at both ends. The profile
/// may turn back down to make a hollow.
Shape Lathe(Color color, int sides, const std::vector<Hoop>& hoops);
Shape Cylinder(float radius, float height, Color color, int sides = 8);
/// A sphere about the origin, of `sides / 2` bands.
Shape Ball(float radius, Color color, int sides = 8);
/// The upper half of a `Ball`.
Shape Dome(float radius, Color color, int sides = 8);

/// An upright outline given a thickness, half to each side of z = 0, with both rims bevelled.
Shape Extrusion(const Outline& outline, float depth, Color color, float bevel = 0);
/// A pipe along the points, closed at both ends.
Shape Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);

/// A one-sided picture of an outline.
Shape Decal(const Outline& outline, Color color);
/// A one-sided rectangle about the origin.
Shape Panel(float width, float height, Color color, float corner = 0);
/// A one-sided line through the points.
Shape Stroke(const Outline& points, float width, Color color);
/// A one-sided band that runs along the inside of an outline.
Shape Border(const Outline& outline, float width, Color color);

} // namespace Engine::Solids
