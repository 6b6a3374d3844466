#pragma once

#include "Engine/Navigation/Footprint.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class NavigationGraph;

/// Takes its object over level ground to a destination, turning it to face its way. Heights are left alone.
/// People have a `WalkAgent` and cars a `LaneAgent`. An object that something else moves carries on from
/// where it was put.
class PathAgent : public Component {
public:
    /// While false the agent comes to a stop, and keeps its destination.
    bool canMove = true;
    float maxSpeed = 2;

    /// Endlessly far away until one is set.
    Vec3 Destination() const { return _destination; }
    /// A place off the graph leads to the nearest point on it. A new place makes `ReachedEndOfPath` false at
    /// once; the same place again changes nothing.
    void SetDestination(Vec3 destination);
    /// Searches now, rather than before the next move. It costs nothing while the path is still good.
    void SearchPath();

    bool ReachedEndOfPath() const { return _hasReachedEnd; }
    Vec3 Velocity() const { return _velocity; }

protected:
    bool HasDestination() const { return !std::isinf(_destination.x); }
    /// Moves the object, at its own height.
    void Place(Vec2 point);
    /// Has a new path searched before the next move.
    void ForgetPath() { _isPathGood = false; }

    Vec3 _velocity{0};
    bool _hasReachedEnd = false;

private:
    /// Agents move after the rules have told them where to.
    int Order() const override { return 100; }
    void Update() override;

    /// Changes whenever the part of the graph that this kind of agent uses does.
    virtual int VersionOf(const NavigationGraph& graph) const = 0;
    /// Finds the way from where the object is; the graph may be null. Returns whether there is a way to go.
    virtual bool Plan(NavigationGraph* graph) = 0;
    virtual void Move(NavigationGraph* graph, float seconds) = 0;

    void NoticeMoveByOthers();

    Vec3 _destination{INFINITY};
    Vec2 _placedAt{INFINITY};
    int _graphVersion = 0;
    bool _isPathGood = false;
};

} // namespace Engine
