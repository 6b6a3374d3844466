#include "Engine/Graphics/Drawing/ShadowMap.h"

#include "Engine/Graphics/Gl/Program.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

/// How far towards the sun from what is shaded a thing may be and still cast a shadow.
constexpr float CasterReach = 25;
/// The map's extent changes in steps of this, so that it mostly does not.
constexpr float ExtentStep = 2;

} // namespace

void ShadowMap::Aim(std::span<const Vec3> shaded, Vec3 heading, Vec3 sunDirection) {
    const Quat worldToSun = glm::conjugate(LookRotation(sunDirection, heading));
    Bounds space;
    for (const Vec3& point : shaded)
        space.Add(worldToSun * point);
    const Vec2 extent = glm::ceil((Vec2(space.Size()) + 0.5f) / ExtentStep) * ExtentStep;
    const Vec2 texel = extent / Vec2(Width, Height);
    // Moving by whole texels keeps the edges of shadows from crawling as the camera moves.
    const Vec3 corner(glm::floor((Vec2(space.Center()) - extent / 2.f) / texel) * texel,
                      space.min.z - CasterReach);
    const Vec3 size(extent, space.Size().z + 2 * CasterReach);
    _worldToMap = glm::translate(glm::scale(Mat4(1), 1.f / size), -corner) * glm::mat4_cast(worldToSun);
    _texelInWorld = std::max(texel.x, texel.y);
}

void ShadowMap::Begin() const {
    _depths.Begin();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
}

void ShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    _depths.End(Gl::ShadowMapUnit);
}

} // namespace Engine
