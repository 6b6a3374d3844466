#pragma once

#include "Engine/Graphics/Drawing/PlacedMesh.h"
#include "Engine/Graphics/Gl/Objects.h"

namespace Engine {

/// Many placed meshes in one buffer, drawn with one call to a pass.
class SolidBatch {
public:
    SolidBatch();

    void Reserve(std::size_t vertexCount) { _vertices.reserve(vertexCount); }
    /// Tells the bound vertex array how to read vertices from the bound buffer.
    static void DescribeVertices();

    std::size_t VertexCount() const { return _vertices.size(); }
    void Clear();
    /// Keeps the vertices until `Clear`, and returns where they begin.
    std::uint32_t Store(const PlacedMesh& mesh);

    /// Chooses from a stored mesh what the next picture draws.
    void Select(const PlacedMesh& mesh, std::uint32_t base, const Sight& sight) {
        mesh.Select(sight, base, _selected);
    }
    /// Ends the choosing for one picture.
    void Upload();
    void Draw(Pass pass, Gl::Tally& tally) const;

private:
    void UploadVertices();

    std::vector<SolidVertex> _vertices;
    std::size_t _uploaded = 0;
    PassIndices _selected;
    std::vector<std::uint32_t> _indices;
    /// Where each pass begins among the indices, and where the last one ends.
    std::array<std::size_t, PassCount + 1> _passStarts{};
    std::size_t _bufferCapacity = 0;
    Gl::VertexArray _array;
    Gl::Buffer _vertexBuffer;
    Gl::Buffer _indexBuffer;
};

} // namespace Engine
