#pragma once

#include "Engine/Navigation/PathAgent.h"
#include "Engine/Navigation/WalkMesh.h"

namespace Engine {

/// The agent of a person. It steps around other people without ever being stopped by them, and lets an
/// oncoming car pass. In a scene without a graph it walks in a straight line.
class WalkAgent : public PathAgent {
public:
    static constexpr float Radius = 0.3f;

    /// Degrees a second.
    float turnSpeed = 540;

    bool IsWalking() const { return _velocity != Vec3{0}; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int VersionOf(const NavigationGraph& graph) const override;
    bool Plan(NavigationGraph* graph) override;
    void Move(NavigationGraph* graph, float seconds) override;

    void Walk(const WalkMesh* ground, float seconds);
    void PassCorner(const WalkMesh* ground);
    void StepTo(const WalkMesh* ground, Vec2 point);
    float WantedSidestep(Vec2 direction) const;
    bool WouldStepBeforeCar(float stride) const;

    WalkMesh::Spot _spot;
    /// The next one is the last of the list.
    std::vector<Vec2> _corners;
    /// False on the straight way back to the mesh, from a seat or from under something new.
    bool _isOnMesh = true;
    /// To the right, for each unit forward.
    float _sidestep = 0;
    float _secondsAgainstWall = 0;
};

} // namespace Engine
