/*
 * Takes six inward-facing planes from a world-to-clip matrix and tests boxes against them.
 */
#include "Engine/Graphics/Frustum.h"

namespace Engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box, Vec3 sweep) const {
    const Vec3 center = box.Center();
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 inward(plane);
        // How far the box extends inwards from its centre. A sweep counts only where it leads
        // inwards, so it never shrinks the box.
        const float reach = dot(glm::abs(inward), half) + std::max(0.f, dot(inward, sweep));
        return dot(inward, center) + plane.w + reach >= 0;
    });
}

} // namespace Engine
