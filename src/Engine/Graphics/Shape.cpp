/*
 * Builds models from flat coloured faces, which can be joined, moved, dented and tinted before
 * ToMesh cuts them into triangles. AddFace and += change the shape itself; the other operations
 * return a changed copy. Each face owns its corners, and corners of different faces count as one
 * place when they share a grid point, which is how Smooth and Dented treat neighbours alike. The
 * order of a face's corners decides which side is outward, so operations have to preserve it.
 */
#include "Engine/Graphics/Shape.h"

#include "Engine/Graphics/Outline.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {
namespace {

using GridPoint = std::array<long, 3>;

/// Points that are meant to coincide share a grid point in spite of rounding.
GridPoint OnGrid(Vec3 point) {
    // A grid step is 1/2003 of a unit: 0.3 and 0.3001 both become 601.
    const auto snap = [](float value) { return std::lround(value * 2003); };
    return {snap(point.x), snap(point.y), snap(point.z)};
}

/// A number from -1 to 1 that depends only on its arguments.
float Noise(const GridPoint& point, int seed) {
    auto hash = std::uint32_t(seed);
    for (long coordinate : point) {
        // Adding 1 keeps zeros from leaving a zero hash unchanged. The unsigned product wraps
        // around on overflow, which is well defined.
        hash = (hash + std::uint32_t(coordinate) + 1) * 2654435761u;
        hash ^= hash >> 15;
    }
    // The remainder runs from 0 to 2000, so 0 gives -1, 1000 gives 0 and 2000 gives 1.
    return float(hash % 2001) / 1000 - 1;
}

glm::mat3 Turn(float degrees, Vec3 axis) {
    return glm::mat3(glm::rotate(glm::mat4(1), glm::radians(degrees), axis));
}

std::uint8_t ToByte(float channel) {
    // Clamping has to come before the cast: 1.2 would become 306 and wrap around to 50.
    return std::uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

} // namespace

Shape::Shape(std::initializer_list<Shape> parts) {
    for (const Shape& part : parts)
        *this += part;
}

void Shape::AddFace(const std::vector<Vec3>& points, Color color) {
    Face face;
    // Leaves out a corner that shares the next one's grid point, so a quad with two coinciding
    // corners becomes a triangle.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (OnGrid(points[i]) != OnGrid(points[(i + 1) % points.size()]))
            face.push_back({points[i], {}, color});
    const Vec3 normal = AreaNormal(face);
    // A face without area, or with fewer than three corners left, has no direction to normalize
    // and is dropped.
    if (glm::length(normal) < 1e-7f)
        return;
    for (Corner& corner : face)
        corner.normal = glm::normalize(normal);
    _faces.push_back(std::move(face));
}

Shape& Shape::operator+=(const Shape& other) {
    _faces.insert(_faces.end(), other._faces.begin(), other._faces.end());
    return *this;
}

// Adds up a fan of triangles from the first corner. The sum points outward and is twice the face's
// area in length, 2 for a unit square, so large faces weigh more in Smooth. On a concave face, the
// fan's surplus parts cancel out.
Vec3 Shape::AreaNormal(const Face& face) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < face.size(); ++i)
        sum += glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
    return sum;
}

bool Shape::Faces(const Face& face, Vec3 direction, float degrees) {
    // A smaller angle has a larger cosine, so this holds for faces turned less than `degrees` away
    // from the direction. Neither the face's normal nor the direction may be zero.
    const float cosine = glm::dot(glm::normalize(AreaNormal(face)), glm::normalize(direction));
    return cosine > std::cos(glm::radians(degrees));
}

template <class Change>
Shape Shape::WithCorners(Change change) const {
    Shape result = *this;
    for (Face& face : result._faces)
        std::for_each(face.begin(), face.end(), change);
    return result;
}

Shape Shape::Transformed(const glm::mat3& matrix) const {
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling:
    // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible, so
    // no scale factor may be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(matrix));
    Shape result = WithCorners([&](Corner& corner) {
        corner.position = matrix * corner.position;
        corner.normal = glm::normalize(forNormals * corner.normal);
    });
    // Mirroring, as by factors (-1, 1, 1), reverses the sense in which corners run. Without
    // turning their order back, the faces would point inward.
    if (glm::determinant(matrix) < 0)
        for (Face& face : result._faces)
            std::reverse(face.begin(), face.end());
    return result;
}

Shape Shape::At(Vec3 offset) const {
    return WithCorners([&](Corner& corner) { corner.position += offset; });
}

Shape Shape::Yaw(float degrees) const {
    return Transformed(Turn(degrees, {0, 1, 0}));
}

Shape Shape::Pitch(float degrees) const {
    return Transformed(Turn(degrees, {1, 0, 0}));
}

Shape Shape::Roll(float degrees) const {
    return Transformed(Turn(degrees, {0, 0, 1}));
}

Shape Shape::Scaled(Vec3 factors) const {
    return Transformed(glm::mat3(glm::scale(glm::mat4(1), factors)));
}

Shape Shape::Row(int count, Vec3 step) const {
    Shape row;
    // Centres the row on the shape's own place: three copies stand at -1, 0 and 1 steps, four at
    // -1.5, -0.5, 0.5 and 1.5.
    for (int i = 0; i < count; ++i)
        row += At(step * (float(2 * i + 1 - count) / 2));
    return row;
}

Shape Shape::Around(int count) const {
    Shape ring;
    for (int i = 0; i < count; ++i)
        ring += Yaw(float(360 * i) / float(count));
    return ring;
}

Shape Shape::Flat() const {
    // At 0 degrees no neighbour is counted, so every corner gets its own face's normal.
    return Smooth(0);
}

Shape Shape::Smooth(float degrees) const {
    // The pointers lead to this shape's faces, which stay untouched while the copy receives its
    // new normals.
    std::map<GridPoint, std::vector<const Face*>> touching;
    for (const Face& face : _faces)
        for (const Corner& corner : face)
            touching[OnGrid(corner.position)].push_back(&face);

    Shape result = *this;
    for (Face& face : result._faces) {
        const Vec3 own = AreaNormal(face);
        for (Corner& corner : face) {
            Vec3 sum(0);
            // The face is among its own neighbours. On a cube, 30 degrees leaves each face its own
            // normal, while 100 blends the three that meet at a corner.
            for (const Face* neighbour : touching[OnGrid(corner.position)])
                if (degrees > 0 && Faces(*neighbour, own, degrees))
                    sum += AreaNormal(*neighbour);
            // The sum is zero when nothing was counted or the normals cancel out, and a zero
            // vector cannot be normalized.
            corner.normal = glm::normalize(sum == Vec3(0) ? own : sum);
        }
    }
    return result;
}

Shape Shape::Dented(float amount, int seed) const {
    return WithCorners([&](Corner& corner) {
        // The noise depends on the grid point, so corners that coincide move together and no gap
        // opens between faces. Normals stay as they were until Flat or Smooth renews them.
        const GridPoint point = OnGrid(corner.position);
        corner.position +=
            amount * Vec3(Noise(point, 3 * seed), Noise(point, 3 * seed + 1), Noise(point, 3 * seed + 2));
    });
}

Shape Shape::Shaded(float shade, float bottom, float top) const {
    return WithCorners([&](Corner& corner) {
        // 0 at `bottom` and below, 1 at `top` and above; the two must differ.
        const float height = std::clamp((corner.position.y - bottom) / (top - bottom), 0.f, 1.f);
        // A shade of 0.6 multiplies by 0.6 at the bottom, 0.8 halfway and 1 at the top. Alpha is
        // left alone.
        for (float* channel : {&corner.color.r, &corner.color.g, &corner.color.b})
            *channel *= std::lerp(shade, 1.f, height);
    });
}

Shape Shape::PaintedFacing(Vec3 direction, Color color, float degrees) const {
    Shape result = *this;
    for (Face& face : result._faces)
        if (Faces(face, direction, degrees))
            for (Corner& corner : face)
                corner.color = color;
    return result;
}

Shape Shape::Without(Vec3 direction, float degrees) const {
    Shape result = *this;
    std::erase_if(result._faces, [&](const Face& face) { return Faces(face, direction, degrees); });
    return result;
}

MeshPtr Shape::ToMesh() const {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Face& face : _faces) {
        // Faces share no vertices, since corners in the same place may differ in normal or colour.
        // Triangulate counts from 0 within a face, so its indices are shifted: after two quads,
        // `first` is 8 and index 2 becomes 10.
        const auto first = std::uint32_t(vertices.size());
        std::vector<Vec3> points;
        for (const auto& [position, normal, color] : face) {
            points.push_back(position);
            vertices.push_back(
                {position, normal, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
        }
        for (std::uint32_t index : Triangulate(points, AreaNormal(face)))
            indices.push_back(first + index);
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

} // namespace Engine
