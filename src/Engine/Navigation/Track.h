#pragma once

#include "Engine/Navigation/Footprint.h"

#include <span>
#include <vector>

namespace Engine {

/// Where a car stands on the ground, and the way it faces.
struct GroundPose {
    Vec2 point{0};
    Vec2 heading{0, 1};
};

/// A smooth line on the ground that a car can follow. A place on it is given as the distance along it.
class Track {
public:
    /// The longest distance between two of a track's poses.
    static constexpr float Spacing = 0.25f;

    Track() = default;
    /// Straight lines through the corners, joined by arcs of that radius, or less where there is no room.
    static Track Through(std::span<const Vec2> corners, float radius);
    /// A curve that leaves the one pose and arrives in the other.
    static Track Joining(const GroundPose& from, const GroundPose& to);

    void Append(const GroundPose& pose);
    void Append(const Track& other, float from, float to);

    bool IsEmpty() const { return _poses.empty(); }
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    /// Distances beyond either end give that end.
    GroundPose At(float distance) const;
    /// The place nearest to the point, among those not before `from`.
    float Nearest(Vec2 point, float from = 0) const;
    /// Whether the point may be within `reach` of the track. False is certain.
    bool MayBeNear(Vec2 point, float reach) const;
    std::span<const GroundPose> Poses() const { return _poses; }

private:
    void AppendLine(Vec2 to, Vec2 heading);
    void AppendArc(float radius, float turn);
    std::size_t IndexAfter(float distance) const;

    std::vector<GroundPose> _poses;
    std::vector<float> _distances;
    Bounds _bounds;
};

} // namespace Engine
