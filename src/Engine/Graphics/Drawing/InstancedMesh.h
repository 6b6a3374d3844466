#pragma once

#include "Engine/Graphics/Drawing/PlacedMesh.h"
#include "Engine/Graphics/Gl/Objects.h"

namespace Engine {

/// One mesh, drawn in many poses and colours with one call.
class InstancedMesh {
public:
    explicit InstancedMesh(const MeshPtr& mesh);

    /// Whether a copy can stand for the solid: it is opaque, plainly finished, evenly scaled, and casts a
    /// shadow.
    static bool Suits(const Solid& solid);

    void Clear() { _copies.clear(); }
    void Add(const Solid& solid) { _copies.push_back({glm::transpose(solid.pose), solid.material.color}); }
    void Upload() const { Gl::Upload(GL_ARRAY_BUFFER, _copyBuffer, _copies); }
    void Draw(Gl::Tally& tally) const;

private:
    struct Copy {
        glm::mat3x4 poseRows;
        Color tint;
    };

    std::size_t _indexCount;
    std::vector<Copy> _copies;
    Gl::VertexArray _array;
    Gl::Buffer _vertexBuffer;
    Gl::Buffer _indexBuffer;
    Gl::Buffer _copyBuffer;
};

} // namespace Engine
