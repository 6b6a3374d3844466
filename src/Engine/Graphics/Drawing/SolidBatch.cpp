/*
 * Gathers the vertices of placed meshes and sends the driver just those it does not have yet,
 * while the indices are chosen and sent anew for each picture. Storing and selecting come first,
 * then the upload, which joins the lists of the passes into one index buffer, and then the drawing
 * of one pass's run.
 */
#include "Engine/Graphics/Drawing/SolidBatch.h"

#include "Engine/Graphics/Drawing/Shaders.h"

namespace Engine {

SolidBatch::SolidBatch() {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    DescribeVertices();
}

void SolidBatch::DescribeVertices() {
    constexpr std::size_t Stride = sizeof(SolidVertex);
    Gl::SetAttribute(Attribute::Position, 3, GL_FLOAT, Stride, offsetof(SolidVertex, position));
    Gl::SetAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, Stride, offsetof(SolidVertex, color));
    Gl::SetAttribute(Attribute::Normal, 4, GL_BYTE, Stride, offsetof(SolidVertex, normal));
    Gl::SetAttribute(Attribute::Finish, 4, GL_UNSIGNED_BYTE, Stride, offsetof(SolidVertex, finish));
}

void SolidBatch::Clear() {
    _vertices.clear();
    _uploaded = 0;
}

std::uint32_t SolidBatch::Store(const PlacedMesh& mesh) {
    const auto base = std::uint32_t(_vertices.size());
    _vertices.insert(_vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    return base;
}

void SolidBatch::Upload() {
    _indices.clear();
    for (std::size_t pass = 0; pass < _selected.lists.size(); ++pass) {
        _indices.insert(_indices.end(), _selected.lists[pass].begin(), _selected.lists[pass].end());
        // The first start stays 0, and each end is the next start: lists of 6, 0 and 3 indices
        // give 0, 6, 6, 9.
        _passStarts[pass + 1] = _indices.size();
        _selected.lists[pass].clear();
    }
    // The index buffer's binding belongs to the vertex array, so the array has to be bound first.
    glBindVertexArray(_array);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
    UploadVertices();
}

void SolidBatch::UploadVertices() {
    // This also keeps an empty batch from reaching the element access below.
    if (_uploaded == _vertices.size())
        return;
    const auto bytes = [](std::size_t vertices) { return GLsizeiptr(vertices * sizeof(SolidVertex)); };
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Fresh storage also spares a cleared batch the wait for the last picture to be done with the old one.
    if (_uploaded == 0 || _vertices.size() > _bufferCapacity) {
        // Taking the vector's capacity, not its size, lets later meshes be appended without new
        // storage until the vector itself grows.
        _bufferCapacity = _vertices.capacity();
        _uploaded = 0;
        glBufferData(GL_ARRAY_BUFFER, bytes(_bufferCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, bytes(_uploaded), bytes(_vertices.size() - _uploaded),
                    &_vertices[_uploaded]);
    _uploaded = _vertices.size();
}

void SolidBatch::Draw(Pass pass, Gl::Tally& tally) const {
    glBindVertexArray(_array);
    // The pose and the tint are in the vertices already.
    for (GLuint row = 0; row < 3; ++row)
        glVertexAttrib4f(Attribute::PoseRow0 + row, row == 0, row == 1, row == 2, 0);
    glVertexAttrib4f(Attribute::Tint, 1, 1, 1, 1);
    const auto index = std::size_t(pass);
    tally.Draw(_passStarts[index], _passStarts[index + 1] - _passStarts[index]);
}

} // namespace Engine
