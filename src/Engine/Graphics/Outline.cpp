/*
 * Builds flat outlines, orders and insets their corners, and cuts polygons into triangles by
 * clipping one ear after another. Triangulate and Inset both rely on corners that run clockwise,
 * which Clockwise provides for flat outlines.
 */
#include "Engine/Graphics/Outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

// Positive where a, b, c run clockwise as seen from the side of `normal`, negative the other way
// round, and zero for corners in line. Callers use the sign alone, so the normal may have any
// length but zero.
float Bend(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - a), normal);
}

/// Whether the triangle at the start of `left` can be cut off: it bends outward and covers no other corner.
bool StartsWithEar(const std::vector<Vec3>& polygon, const std::vector<std::uint32_t>& left, Vec3 normal) {
    const Vec3 a = polygon[left[0]], b = polygon[left[1]], c = polygon[left[2]];
    return Bend(a, b, c, normal) > 0 && std::none_of(left.begin() + 3, left.end(), [&](std::uint32_t index) {
               const Vec3 p = polygon[index];
               // A corner on the triangle's edge counts as covered too.
               return Bend(a, b, p, normal) >= 0 && Bend(b, c, p, normal) >= 0 && Bend(c, a, p, normal) >= 0;
           });
}

// Angles run clockwise from straight up: 90 degrees gives (radius, 0).
Vec2 FromTop(float degrees, float radius) {
    return radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

// From (0, 0) up to (0, 2) this gives (1, 0), which points inward on a clockwise outline. The two
// points must differ.
Vec2 RightOf(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

} // namespace

std::vector<std::uint32_t> Triangulate(const std::vector<Vec3>& polygon, Vec3 normal) {
    std::vector<std::uint32_t> left(polygon.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    while (left.size() >= 3) {
        // Turns the list until an ear is in front. If a full round finds none, the front triangle
        // is cut off all the same, so the loop ends for every polygon.
        for (std::size_t tries = 0; tries < left.size() && !StartsWithEar(polygon, left, normal); ++tries)
            std::rotate(left.begin(), left.begin() + 1, left.end());
        triangles.insert(triangles.end(), left.begin(), left.begin() + 3);
        // Only the ear's middle corner goes, so n corners give n - 2 triangles.
        left.erase(left.begin() + 1);
    }
    return triangles;
}

Outline Outlines::Rectangle(float width, float height, float corner) {
    const float x = width / 2, y = height / 2, cutX = x - corner, cutY = y - corner;
    if (corner <= 0)
        return {{x, y}, {x, -y}, {-x, -y}, {-x, y}};
    return {{cutX, y}, {x, cutY}, {x, -cutY}, {cutX, -y}, {-cutX, -y}, {-x, -cutY}, {-x, cutY}, {-cutX, y}};
}

Outline Outlines::Circle(float radius, int sides) {
    Outline outline;
    // Four sides put the corners at 225, 315, 405 and 495 degrees; the last and the first are then
    // level at the bottom.
    for (int i = 0; i < sides; ++i)
        outline.push_back(FromTop(180 + float(360 * i + 180) / float(sides), radius));
    return outline;
}

Outline Outlines::Star(float radius) {
    Outline outline;
    for (int i = 0; i < 10; ++i)
        outline.push_back(FromTop(float(36 * i), i % 2 == 0 ? radius : radius / 2));
    return outline;
}

Outline Outlines::Clockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // Adds up twice the signed area, which is positive for a counterclockwise outline.
        area += from.x * to.y - from.y * to.x;
    }
    if (area > 0)
        std::reverse(outline.begin(), outline.end());
    return outline;
}

Outline Outlines::Inset(const Outline& outline, float distance) {
    Outline inset;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = RightOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = RightOf(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + dot moves the corner so far that both edges shift by the whole distance.
        // At a right angle the dot is 0, and normals (1, 0) and (0, 1) move it by (distance,
        // distance).
        inset.push_back(outline[i] + (before + after) * (distance / (1 + glm::dot(before, after))));
    }
    return inset;
}

} // namespace Engine
