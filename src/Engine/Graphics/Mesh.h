#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position{};
    /// Of unit length.
    Vec3 normal{};
    /// Red, green, blue and alpha in sRGB, as in a hex colour.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

/// Triangles that never change once built, so any number of objects can share them.
/// For a triangle (a, b, c), cross(b - a, c - a) points outward: seen from outside, its corners run
/// clockwise.
class Mesh {
public:
    /// Throws std::invalid_argument unless the indices are whole triangles of the given vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return int(_indices.size() / 3); }

    /// The corners of the box around the vertices; both are zero for an empty mesh.
    const Vec3& Min() const { return _min; }
    const Vec3& Max() const { return _max; }
    Vec3 Center() const { return (_min + _max) * 0.5f; }
    Vec3 Size() const { return _max - _min; }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Vec3 _min{};
    Vec3 _max{};
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Engine
