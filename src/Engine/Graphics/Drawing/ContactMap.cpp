/*
 * Draws heights into a small map, then blurs that into a second one for shaders to read.
 */
#include "Engine/Graphics/Drawing/ContactMap.h"

namespace Engine {

namespace {

constexpr float LeastExtent = 44;

} // namespace

void ContactMap::Aim(const Bounds& ground) {
    // The side grows in steps of 11: 50 gives 55.
    _extent = std::ceil(std::max(ground.Size().x, ground.Size().z) / LeastExtent * 4) * LeastExtent / 4;
    _extent = std::max(_extent, LeastExtent);
    const float texel = _extent / Side;
    // Snapped to whole texels, so that the plan does not shimmer as the ground's centre moves.
    _corner = glm::floor((Vec2(ground.Center().x, ground.Center().z) - _extent / 2) / texel) * texel;
}

void ContactMap::Begin() const {
    _sharp.Begin();
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
}

void ContactMap::End(const Shaders& shaders, Gl::Tally& tally) const {
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    _sharp.End(0);
    _blurred.Begin();
    shaders.blur.Use();
    glBindVertexArray(_noVertices);
    tally.DrawOverAll();
    _blurred.End(Gl::ContactMapUnit);
}

} // namespace Engine
