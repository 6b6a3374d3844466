/*
 * Works out how far a car can drive before its body touches another car or a round thing. Follow
 * lays out the present pose and up to twenty more along the way; the approaches rule out distant
 * things by bounds, then look for the first pose that touches.
 */
#include "Engine/Navigation/SweptPath.h"

namespace Engine {
namespace {

constexpr float HalfLength = SweptPath::HalfSpine + SweptPath::Radius;

bool IsNearSpine(const GroundPose& car, Vec2 point, float reach) {
    const Vec2 offset = point - car.point;
    // The offset is clamped to the spine, which needs a heading of unit length. A point 2 ahead
    // and 1 aside misses the spine by 0.65 and 1, about 1.19, and so is just within a reach of
    // 1.2.
    const Vec2 miss = offset - car.heading * std::clamp(dot(offset, car.heading), -SweptPath::HalfSpine,
                                                        SweptPath::HalfSpine);
    return dot(miss, miss) < reach * reach;
}

bool IsEitherEndNear(const GroundPose& car, const GroundPose& other) {
    const Vec2 toNose = other.heading * SweptPath::HalfSpine;
    return IsNearSpine(car, other.point + toNose, 2 * SweptPath::Radius) ||
           IsNearSpine(car, other.point - toNose, 2 * SweptPath::Radius);
}

/// The spines are so short that two which cross also have an end near the other.
bool Touch(const GroundPose& a, const GroundPose& b) {
    // Cars whose centres are 5.1 or more apart cannot touch, however they are turned.
    const Vec2 offset = a.point - b.point;
    return dot(offset, offset) < 4 * HalfLength * HalfLength &&
           (IsEitherEndNear(a, b) || IsEitherEndNear(b, a));
}

} // namespace

void SweptPath::Stand(const GroundPose& pose) {
    _poses[0] = pose;
    _count = 1;
    _bounds = Bounds::Around(AtHeight(pose.point), Vec3{2 * HalfLength});
}

void SweptPath::Follow(const Track& way, float travelled) {
    Stand(way.At(travelled));
    // The poses keep their places along the way, so that the point at which a car must stop does not creep.
    for (float at = Step * std::floor(travelled / Step); at < way.Length() && _count < MostPoses; ++_count) {
        // Having travelled 3.2, the car gets poses at 3.5, 4.0 and so on up to 13.0, which are
        // 0.3, 0.8 and up to 9.8 ahead. The end of the way cuts the last step short.
        at = std::min(at + Step, way.Length());
        _poses[_count] = way.At(at);
        _ahead[_count] = at - travelled;
        _bounds.Add(Bounds::Around(AtHeight(_poses[_count].point), Vec3{2 * HalfLength}));
    }
}

SweptPath::Approach SweptPath::ApproachTo(const SweptPath& other, std::size_t otherCount) const {
    if (!_bounds.Overlaps(other._bounds))
        return {};
    const std::span others(other._poses.data(), otherCount);
    for (std::size_t i = 0; i < _count; ++i)
        if (std::ranges::any_of(others, [&](const GroundPose& pose) { return Touch(_poses[i], pose); }))
            return StoppingBefore(i);
    return {};
}

SweptPath::Approach SweptPath::ApproachTo(Vec2 point, float radius) const {
    if (!_bounds.Grown(2 * radius).Contains(AtHeight(point)))
        return {};
    for (std::size_t i = 0; i < _count; ++i)
        if (IsNearSpine(_poses[i], point, Radius + radius))
            return StoppingBefore(i);
    return {};
}

SweptPath::Approach SweptPath::StoppingBefore(std::size_t index) const {
    // The car may go as far as the last pose that was still free. A touch at index 1 therefore
    // gives a free distance of 0 without the car being in the way already.
    return index == 0 ? Approach{0, true} : Approach{_ahead[index - 1], false};
}

} // namespace Engine
