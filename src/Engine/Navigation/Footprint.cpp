/*
 * Reduces a volume to the ground it covers, and measures distance and extent from that shape.
 */
#include "Engine/Navigation/Footprint.h"

#include "Engine/Physics/Volume.h"

namespace Engine {

Footprint Footprint::Under(const Volume& volume) {
    // Within about 2.6 degrees of vertical, either way up. Anything more tilted gets the rectangle
    // around its extent.
    const bool isUpright = std::abs(volume.axes[1].y) > 0.999f;
    if (!isUpright)
        return Under(volume.Extent());
    if (!volume.isBox)
        return {OnGround(volume.center), {0, 0}, {0, 1}, volume.radius};
    return {OnGround(volume.center), OnGround(volume.half), OnGround(volume.axes[2]), volume.radius};
}

float Footprint::DistanceTo(Vec2 point) const {
    const Vec2 offset = point - center;
    const Vec2 local{dot(offset, RightOf(forward)), dot(offset, forward)};
    // With halfSize (2, 1) and rounding 0.5, a local offset of (5, 1) leaves (3, 0), so 2.5.
    return std::max(0.f, Length(glm::max(glm::abs(local) - halfSize, Vec2{0})) - rounding);
}

Vec2 Footprint::Reach() const {
    return glm::abs(RightOf(forward)) * halfSize.x + glm::abs(forward) * halfSize.y + rounding;
}

} // namespace Engine
