#include "Engine/Graphics/Drawing/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

/// Shadows fall on what lies between the ground and this height.
constexpr float Ceiling = 5;
/// How far towards the sun from there a thing may be and still cast one.
constexpr float CasterReach = 25;
/// The map's extent changes in steps of this, so that it mostly does not.
constexpr float ExtentStep = 4;
/// Left empty all round, so that whatever lies outside the map is in the sun.
constexpr int BorderTexels = 1;

/// The box, in the sun's space, around the part of the view that shadows can fall on.
Bounds ShadedSpace(const View& view, float distance, Quat worldToSun) {
    Bounds space;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 from = view.ToWorld({corner * view.Pixels(), view.GetLens().nearClip});
        const Vec3 to = view.ToWorld({corner * view.Pixels(), std::min(distance, view.GetLens().farClip)});
        for (const float height : {0.f, Ceiling}) {
            const float along = from.y == to.y ? 1 : Clamp01((from.y - height) / (from.y - to.y));
            // An edge that rises never meets the ground, and the ground below it is seen to the end.
            const Vec3 point = to.y >= from.y && height == 0 ? Flat(to) : Lerp(from, to, along);
            space.Add(worldToSun * point);
        }
    }
    return space;
}

} // namespace

ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, _depths);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths, 0);
    Gl::CheckFramebuffer();
}

void ShadowMap::Aim(const View& view, const Sun& sun) {
    const Quat worldToSun = glm::conjugate(LookRotation(sun.direction));
    const Bounds space = ShadedSpace(view, sun.shadowDistance, worldToSun).Grown(1);
    const Vec2 extent = glm::ceil(Vec2(space.Size()) / ExtentStep) * ExtentStep;
    const Vec2 texel = extent / float(Side);
    // Moving by whole texels keeps the edges of shadows from crawling as the camera moves.
    const Vec3 corner(glm::floor((Vec2(space.Center()) - extent / 2.f) / texel) * texel,
                      space.min.z - CasterReach);
    const Vec3 size(extent, space.Size().z + 2 * CasterReach);
    _worldToMap = glm::translate(glm::scale(Mat4(1), 1.f / size), -corner) * glm::mat4_cast(worldToSun);
    _texelInWorld = std::max(texel.x, texel.y);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Side, Side);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(BorderTexels, BorderTexels, Side - 2 * BorderTexels, Side - 2 * BorderTexels);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
}

void ShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _depths);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace Engine
