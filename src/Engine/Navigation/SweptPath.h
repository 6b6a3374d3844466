#pragma once

#include "Engine/Navigation/Track.h"

#include <array>

namespace Engine {

/// The ground that a car covers now and is about to cover, as a row of poses along its way.
class SweptPath {
public:
    /// For keeping apart, a car is all the ground within `Radius` of a line along its middle.
    static constexpr float HalfSpine = 1.35f;
    static constexpr float Radius = 1.2f;

    /// How far a car can go before it comes into something's way.
    struct Approach {
        float freeDistance = INFINITY;
        /// Already, where it stands.
        bool isInTheWay = false;

        bool Meets() const { return !std::isinf(freeDistance); }
    };

    void Stand(const GroundPose& pose);
    void Follow(const Track& way, float travelled);

    const GroundPose& Pose() const { return _poses[0]; }
    /// The approach to all that the other is about to cover.
    Approach ApproachTo(const SweptPath& other) const { return ApproachTo(other, other._count); }
    /// The approach to the other where it stands.
    Approach ApproachToBody(const SweptPath& other) const { return ApproachTo(other, 1); }
    Approach ApproachTo(Vec2 point, float radius) const;

private:
    static constexpr float Step = 0.5f;
    static constexpr std::size_t MostPoses = 21;

    Approach ApproachTo(const SweptPath& other, std::size_t otherCount) const;
    Approach StoppingBefore(std::size_t index) const;

    std::array<GroundPose, MostPoses> _poses;
    std::array<float, MostPoses> _ahead{};
    std::size_t _count = 1;
    Bounds _bounds;
};

} // namespace Engine
