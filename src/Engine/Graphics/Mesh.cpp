/*
 * Takes over vertices and indices, refuses indices that do not fit, and measures the bounding box
 * once.
 */
#include "Engine/Graphics/Mesh.h"

#include <glm/common.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    const auto isVertex = [this](std::uint32_t index) { return index < _vertices.size(); };
    if (_indices.size() % 3 != 0 || !std::all_of(_indices.begin(), _indices.end(), isVertex))
        throw std::invalid_argument("A mesh's indices must be whole triangles of its vertices");
    // front() needs a vertex; without one, both corners keep their zeros.
    if (_vertices.empty())
        return;
    // Starting from a real vertex keeps the origin out of a box that lies away from it.
    _min = _max = _vertices.front().position;
    for (const Vertex& vertex : _vertices) {
        _min = glm::min(_min, vertex.position);
        _max = glm::max(_max, vertex.position);
    }
}

} // namespace Engine
