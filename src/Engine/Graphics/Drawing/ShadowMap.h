#pragma once

#include "Engine/Graphics/Gl/Objects.h"
#include "Engine/Graphics/Snapshot.h"

namespace Engine {

/// The depth of the world as the sun sees it, over the ground that is in view.
class ShadowMap {
public:
    ShadowMap();

    void Aim(const View& view, const Sun& sun);
    /// Leads to 0..1 on each axis.
    const Mat4& WorldToMap() const { return _worldToMap; }
    /// A texel's size in the map (x, y) and in the world (z).
    Vec4 Texel() const { return {1.f / Side, 1.f / Side, _texelInWorld, 0}; }

    /// Draw calls go into the map between these two. Afterwards shaders can read it.
    void Begin() const;
    void End() const;

private:
    static constexpr int Side = 1024;

    Gl::Texture _depths{GL_DEPTH_COMPONENT16, {Side, Side}};
    Gl::Framebuffer _framebuffer;
    Mat4 _worldToMap{1};
    float _texelInWorld = 0;
};

} // namespace Engine
