/*
 * Fills a mesh's vertices and indices into buffers once, and keeps a pose and a tint for each copy
 * in another. A round goes Clear, Add, Upload, Draw; Draw counts the copies in memory, so Upload
 * has to follow the last Add.
 */
#include "Engine/Graphics/Drawing/InstancedMesh.h"

#include "Engine/Graphics/Drawing/Shaders.h"
#include "Engine/Graphics/Drawing/SolidBatch.h"

namespace Engine {

InstancedMesh::InstancedMesh(const MeshPtr& mesh) : _indexCount(mesh->Indices().size()) {
    PlacedMesh unmoved;
    unmoved.Place({.mesh = mesh});
    glBindVertexArray(_array);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, mesh->Indices(), GL_STATIC_DRAW);
    Gl::Upload(GL_ARRAY_BUFFER, _vertexBuffer, unmoved.Vertices(), GL_STATIC_DRAW);
    SolidBatch::DescribeVertices();

    glBindBuffer(GL_ARRAY_BUFFER, _copyBuffer);
    for (GLuint location = Attribute::PoseRow0; location <= Attribute::Tint; ++location) {
        Gl::SetAttribute(location, 4, GL_FLOAT, sizeof(Copy),
                         (location - Attribute::PoseRow0) * sizeof(Vec4));
        // Moves on once per copy, not per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

bool InstancedMesh::Suits(const Solid& solid) {
    const glm::mat3 axes(solid.pose);
    const float scale = Length(axes[0]);
    // The shader turns normals by the pose itself, which is right only for even scale. Lengths of
    // 1, 1.02 and 1.02 pass, as 0.04 is below 0.05.
    const bool even = std::abs(Length(axes[1]) - scale) + std::abs(Length(axes[2]) - scale) < 0.05f * scale;
    const auto opaque = [](const Vertex& vertex) { return vertex.color[3] == 255; };
    return even && glm::determinant(axes) > 0 && solid.castsShadow &&
           solid.material == Material{.color = solid.material.color.WithAlpha(1)} &&
           std::ranges::all_of(solid.mesh->Vertices(), opaque);
}

void InstancedMesh::Draw(Gl::Tally& tally) const {
    glBindVertexArray(_array);
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    tally.Draw(0, _indexCount, _copies.size());
    glDisable(GL_CULL_FACE);
}

} // namespace Engine
