#include "Engine/Navigation/Footprint.h"

namespace Engine {

float Footprint::DistanceTo(Vec2 point) const {
    const Vec2 offset = point - center;
    const Vec2 local{dot(offset, RightOf(forward)), dot(offset, forward)};
    return std::max(0.f, Length(glm::max(glm::abs(local) - halfSize, Vec2{0})) - rounding);
}

Vec2 Footprint::Reach() const {
    return glm::abs(RightOf(forward)) * halfSize.x + glm::abs(forward) * halfSize.y + rounding;
}

} // namespace Engine
