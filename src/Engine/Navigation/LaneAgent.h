#pragma once

#include "Engine/Navigation/PathAgent.h"
#include "Engine/Navigation/SweptPath.h"

namespace Engine {

/// The agent of a car of about 4 by 1.9. It follows the lanes, slows for bends and for its destination, and
/// never drives into another car: where two ways meet, the car that is nearer, or has waited, goes first.
class LaneAgent : public PathAgent {
public:
    float acceleration = 8;
    /// For stops that it sees coming; a sudden one is twice as hard.
    float braking = 9;
    /// The sideways acceleration that it allows itself in a bend.
    float cornering = 7;

    /// The car that this one stands still for, or none.
    Ref<LaneAgent> WaitsFor() const { return _waitsFor; }
    const SweptPath& Ahead() const { return _ahead; }
    /// Whether it is driving, or has only just been held up.
    bool IsUnderWay() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int VersionOf(const NavigationGraph& graph) const override;
    bool Plan(NavigationGraph* graph) override;
    void Move(NavigationGraph* graph, float seconds) override;

    GroundPose Pose() const;
    void PlanSpeeds();
    float PlannedSpeed() const;
    float RoomAmongCars();
    float RoomBefore(const LaneAgent& other) const;
    bool GoesBefore(const LaneAgent& other, float ownRoom, float otherRoom) const;
    bool CouldGoBefore(const LaneAgent& other) const;
    float RoomAmongPeople(float seconds);
    float Slack(float room) const;
    float SpeedToStopIn(float distance) const;
    void Advance(float distance);

    Track _way;
    /// The fastest that bends allow, a whole unit of the way apart.
    std::vector<float> _speedLimits;
    float _travelled = 0;
    float _speed = 0;
    float _secondsHalted = 0;
    /// Since it was last at speed.
    float _secondsWaited = 0;
    float _secondsForPeople = 0;
    SweptPath _ahead;
    Ref<LaneAgent> _waitsFor;
};

} // namespace Engine
