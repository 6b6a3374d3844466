#pragma once

#include "Engine/Graphics/Drawing/Shaders.h"
#include "Engine/Graphics/Gl/Objects.h"

namespace Engine {

/// A small, blurred plan of what stands on the ground. The ground is darkened by it, so that things rest on
/// it also on the side that the sun shines on.
class ContactMap {
public:
    /// Covers the box, seen from above.
    void Aim(const Bounds& ground);
    /// The map's corner (x, z) and one over its side in the world; then a texel's size in the map.
    Vec4 Area() const { return {_corner, 1 / _extent, 1.f / Side}; }

    /// Draw calls go into the plan between these two. Afterwards shaders can read it.
    void Begin() const;
    void End(const Shaders& shaders, Gl::Tally& tally) const;

private:
    static constexpr int Side = 256;

    Gl::Target _sharp{GL_R8, {Side, Side}};
    Gl::Target _blurred{GL_R8, {Side, Side}};
    Gl::VertexArray _noVertices;
    Vec2 _corner{0};
    float _extent = 1;
};

} // namespace Engine
