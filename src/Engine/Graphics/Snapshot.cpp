/*
 * Picks bitmap sizes by how large things appear, and rules out cards that cannot be seen.
 */
#include "Engine/Graphics/Snapshot.h"

namespace Engine {

int Snapshot::PixelsFor(float length, Vec3 place) const {
    const float depth = std::max(view.ToScreen(place).z, 1.f);
    const float pixels = std::clamp(length * view.PixelsPerUnit(depth), 16.f, 2048.f);
    // Rounds up to the next power of the square root of two: 80 pixels become 91, and 100 become
    // 128.
    return int(std::round(std::exp2(std::ceil(std::log2(pixels) * 2) / 2)));
}

bool Snapshot::Shows(const Card& card) const {
    const Vec3 half = glm::abs(card.right) + glm::abs(card.up);
    return card.color.a > 0 && Length(cross(card.right, card.up)) > 0 &&
           frustum.Touches({card.center - half, card.center + half});
}

} // namespace Engine
