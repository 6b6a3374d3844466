/*
 * Lists strips of ground before the cars, measured from each car's middle along its heading, for
 * planning and for giving way.
 */
#include "drive/Autopilot/Traffic.h"

#include "Engine/Core/Slot.h"
#include "Engine/Navigation/Agents.h"
#include "Engine/Navigation/LaneAgent.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr float HalfCarWidth = 1;
constexpr float HalfCarLength = 2.2f;

/// From the car's middle to that far before it.
Footprint Ahead(const LaneAgent& car, float length) {
    const Vec2 heading = Normalized(OnGround(car.GetObject().Forward()));
    return {OnGround(car.Position()) + heading * (length / 2), {HalfCarWidth, length / 2}, heading};
}

} // namespace

std::vector<Footprint> GroundAboutToBeDrivenOver() {
    std::vector<Footprint> ground;
    // At a speed of 4 the strip reaches 2.2 + 0.5 + 4 = 6.7 from the car's middle, which is its
    // front, a gap and one second of driving.
    for (const LaneAgent* car : Slot<Agents>().cars)
        if (const float speed = Length(car->Velocity()); speed > 0.1f)
            ground.push_back(Ahead(*car, HalfCarLength + 0.5f + speed));
    return ground;
}

std::vector<Footprint> GroundThatDriversWatch() {
    constexpr float Sight = 6;
    std::vector<Footprint> ground;
    // Speed does not matter here, so a car that is standing still but has not arrived is included.
    for (const LaneAgent* car : Slot<Agents>().cars)
        if (!car->ReachedEndOfPath())
            ground.push_back(Ahead(*car, Sight));
    return ground;
}

} // namespace Drive
