#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/Gl/Objects.h"

namespace Engine {

/// The depth of the world as the sun sees it, over the ground that is in view.
class ShadowMap {
public:
    /// Covers the points, and turns its longer side along the heading.
    void Aim(std::span<const Vec3> shaded, Vec3 heading, Vec3 sunDirection);
    /// Leads to 0..1 on each axis.
    const Mat4& WorldToMap() const { return _worldToMap; }
    /// A texel's size in the map (x, y) and in the world (z).
    Vec4 Texel() const { return {1.f / Width, 1.f / Height, _texelInWorld, 0}; }

    /// Draw calls go into the map between these two. Afterwards shaders can read it.
    void Begin() const;
    void End() const;

private:
    static constexpr int Width = 1024;
    static constexpr int Height = 1280;

    Gl::Target _depths{GL_DEPTH_COMPONENT16, {Width, Height}};
    Mat4 _worldToMap{1};
    float _texelInWorld = 0;
};

} // namespace Engine
