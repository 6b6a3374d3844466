#pragma once

#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// Where a rope's end is held, and the direction in which the rope leaves it (zero: any).
struct RopeEnd {
    Vec3 position{0};
    Vec3 direction{0};
};

/// A row of evenly spaced particles between two held ends, solved by positions.
class RopeChain {
public:
    /// What the chain has to fit in a step.
    struct Limits {
        RopeEnd start;
        RopeEnd end;
        float length = 1;
        /// No particle sinks below this height.
        float floor = 0;
    };

    /// Hangs `count` particles, four at least, at rest between the ends.
    void Lay(int count, const Limits& limits);
    void Step(const Limits& limits, float seconds);

    std::span<const Vec3> Positions() const { return _positions; }
    /// Where the particles were before the last step.
    std::span<const Vec3> Previous() const { return _previous; }

private:
    void Coast(float floor, float seconds);
    void Straighten();
    void HoldEnds(const Limits& limits);
    void KeepSpacing(float spacing, std::size_t firstLink);
    void KeepInReach(const Limits& limits, float spacing);

    std::vector<Vec3> _positions;
    std::vector<Vec3> _previous;
};

} // namespace Engine
