/*
 * Builds solids out of loops of points and flat pictures out of single faces. A solid places its
 * outlines or hoops as a row of loops, `Bands` joins each loop to the next with four-cornered
 * faces, `Skin` closes both ends, and `Smooth` then decides which edges look round. Loops that are
 * joined must have equally many points and run clockwise when seen from the next loop, or the
 * faces would point inward.
 */
#include "Engine/Graphics/Solids.h"

#include <cmath>

namespace Engine::Solids {
namespace {

/// Points that run clockwise when seen from the loop that follows.
struct Loop {
    std::vector<Vec3> points;
    // Colours the band that leads here from the loop before; that of the first loop is for the
    // closing face.
    Color color;
};

// Pairs the points by index, so `to` needs at least as many as `from`. Fewer than two loops give
// an empty shape.
Shape Bands(const std::vector<Loop>& loops) {
    Shape shape;
    for (std::size_t loop = 1; loop < loops.size(); ++loop) {
        const auto &from = loops[loop - 1].points, &to = loops[loop].points;
        for (std::size_t i = 0; i < from.size(); ++i) {
            const std::size_t next = (i + 1) % from.size();
            shape.AddFace({from[i], from[next], to[next], to[i]}, loops[loop].color);
        }
    }
    return shape;
}

Shape Skin(const std::vector<Loop>& loops) {
    Shape shape = Bands(loops);
    // The first loop is seen from its other side here, so its points are taken in reverse to run
    // clockwise. At least one loop is needed.
    shape.AddFace({loops.front().points.rbegin(), loops.front().points.rend()}, loops.front().color);
    shape.AddFace(loops.back().points, loops.back().color);
    return shape;
}

// The outline's second coordinate becomes depth, along Z.
Loop Level(const Outline& outline, float y, float z, Color color) {
    Loop loop{{}, color};
    for (Vec2 point : outline)
        loop.points.emplace_back(point.x, y, point.y + z);
    return loop;
}

Loop Upright(const Outline& outline, float z, Color color) {
    Loop loop{{}, color};
    for (Vec2 point : outline)
        loop.points.emplace_back(point, z);
    return loop;
}

/// The hoops of a sphere from a latitude, in degrees, up to its pole.
std::vector<Hoop> Arc(float radius, float latitude, int bands) {
    std::vector<Hoop> hoops;
    // Both ends count, so 2 bands from latitude 0 give 3 hoops, at 0, 45 and 90 degrees.
    for (int i = 0; i <= bands; ++i) {
        const float share = float(i) / float(bands);
        const float angle = glm::radians(std::lerp(latitude, 90.f, share));
        hoops.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return hoops;
}

/// The direction of a path at one of its points: halfway between those of the pieces that meet there.
template <class Point>
Point Heading(const std::vector<Point>& path, std::size_t i) {
    // An end point has only one piece to go by. Neighbouring points must differ and the path must
    // not turn straight back, as a zero vector has no direction.
    Point heading(0);
    if (i > 0)
        heading += glm::normalize(path[i] - path[i - 1]);
    if (i + 1 < path.size())
        heading += glm::normalize(path[i + 1] - path[i]);
    return glm::normalize(heading);
}

} // namespace

Shape Box(Vec3 size, Color color) {
    return Loft(color, {{0, size.x, size.z}, {size.y, size.x, size.z}});
}

Shape RoundedBox(Vec3 size, float bevel, Color color) {
    // The foot and the top are smaller by the bevel on each side: a width of 1 with a bevel of 0.1
    // leaves 0.8 at heights 0 and 1, and is full from 0.1 to 0.9.
    const Vec3 inner = size - 2 * bevel;
    return Loft(color, {{0, inner.x, inner.z},
                        {bevel, size.x, size.z, bevel},
                        {size.y - bevel, size.x, size.z, bevel},
                        {size.y, inner.x, inner.z}});
}

Shape Block(Vec3 size, float bevel, Color color) {
    return Loft(color, {{0, size.x, size.z, bevel},
                        {size.y - bevel, size.x, size.z, bevel},
                        {size.y, size.x - 2 * bevel, size.z - 2 * bevel}});
}

Shape Loft(Color color, const std::vector<Tier>& tiers) {
    std::vector<Loop> loops;
    for (const Tier& tier : tiers) {
        // Overwrites the parameter, so that a tier without paint keeps the colour of the one
        // below.
        color = tier.paint.value_or(color);
        // Every loop needs eight points; those of an uncut corner coincide, and their faces drop out.
        const Outline cut = Outlines::Rectangle(tier.width, tier.depth, std::max(tier.corner, 1e-9f));
        loops.push_back(Level(cut, tier.y, tier.z, color));
    }
    return Skin(loops).Smooth();
}

Shape Lathe(Color color, int sides, const std::vector<Hoop>& hoops) {
    std::vector<Loop> loops;
    for (const Hoop& hoop : hoops) {
        color = hoop.paint.value_or(color);
        loops.push_back(Level(Outlines::Circle(hoop.radius, sides), hoop.y, 0, color));
    }
    // Five sides bend by 72 degrees at each edge, which the usual 62 would leave sharp. Six bend
    // by 60 and need no exception.
    return Skin(loops).Smooth(sides == 5 ? 75 : 62);
}

Shape Cylinder(float radius, float height, Color color, int sides) {
    return Lathe(color, sides, {{radius, 0}, {radius, height}});
}

Shape Ball(float radius, Color color, int sides) {
    // The wider angle replaces the shading from `Lathe`, so that even a ball of four sides, which
    // bend by 90 degrees, is shaded round.
    return Lathe(color, sides, Arc(radius, -90, std::max(sides / 2, 2))).Smooth(120);
}

Shape Dome(float radius, Color color, int sides) {
    return Lathe(color, sides, Arc(radius, 0, std::max(sides / 4, 2)));
}

Shape Extrusion(const Outline& outline, float depth, Color color, float bevel) {
    // The bevel must not exceed half the depth, or the two rims would pass each other.
    const Outline rim = Outlines::Clockwise(outline), side = Outlines::Inset(rim, bevel);
    const float z = depth / 2;
    return Skin({Upright(side, z, color), Upright(rim, z - bevel, color), Upright(rim, bevel - z, color),
                 Upright(side, -z, color)})
        .Smooth(50);
}

Shape Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
    std::vector<Loop> loops;
    // The first ring needs a direction that is not nearly parallel to the path, since the cross
    // product below would vanish.
    Vec3 right = std::abs(Heading(path, 0).x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 heading = Heading(path, i), up = glm::normalize(glm::cross(right, heading));
        // Carried over to the next ring, so that each ring follows from the last and the pipe does
        // not twist at bends.
        right = glm::cross(heading, up);
        loops.push_back({{}, color});
        for (Vec2 point : Outlines::Circle(radius, sides))
            loops.back().points.push_back(path[i] + right * point.x + up * point.y);
    }
    return Skin(loops).Smooth(sides > 4 ? 80 : 62);
}

Shape Decal(const Outline& outline, Color color) {
    Shape shape;
    shape.AddFace(Upright(Outlines::Clockwise(outline), 0, color).points, color);
    return shape;
}

Shape Panel(float width, float height, Color color, float corner) {
    return Decal(Outlines::Rectangle(width, height, corner), color);
}

Shape Stroke(const Outline& points, float width, Color color) {
    const auto across = [&](std::size_t i) {
        const Vec2 heading = Heading(points, i);
        const Vec2 piece = glm::normalize(i > 0 ? points[i] - points[i - 1] : heading);
        // Dividing by the cosine lengthens the offset at a bend, so that the line keeps its width.
        // In a right-angled bend the heading is 45 degrees off either piece, and a half width of 1
        // becomes 1.41. Both pieces use the same two corners there, which leaves no gap.
        return Vec2(heading.y, -heading.x) * (width / 2 / glm::dot(heading, piece));
    };
    Shape shape;
    for (std::size_t i = 1; i < points.size(); ++i)
        shape += Decal({points[i - 1] + across(i - 1), points[i - 1] - across(i - 1), points[i] - across(i),
                        points[i] + across(i)},
                       color);
    return shape;
}

Shape Border(const Outline& outline, float width, Color color) {
    const Outline outer = Outlines::Clockwise(outline);
    // Only the band is wanted, so the ends stay open, unlike in `Skin`.
    return Bands({Upright(outer, 0, color), Upright(Outlines::Inset(outer, width), 0, color)});
}

} // namespace Engine::Solids
