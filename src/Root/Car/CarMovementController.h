#pragma once

#include "Root/Prelude.h"

namespace Engine {
class PathAgent;
}

namespace Root::Car {

/// Stops its car while the player or another car is close ahead. Of cars that wait for each other in a ring,
/// the oldest goes.
class CarMovementController : public Component {
public:
    float delayBetweenRaycast = 0;
    float raycastDistance = 5;
    float raycastRadius = 1;

private:
    using Cars = std::vector<const CarMovementController*>;

    void Start() override;
    void Update() override;

    /// Notes the cars ahead, and returns whether the way counts as free.
    bool LookAhead();
    /// Whether that car waits for this one, directly or through others, and this one is the oldest of those
    /// in the ring that are free to go.
    bool GivesWay(const SceneObject& car, Cars& visited) const;

    Timer _timeLeftSinceLastRaycast;
    bool _canGo = false;
    bool _hasLooked = false;
    Ref<PathAgent> _agent;
    std::vector<Ref<SceneObject>> _carsAhead;
};

} // namespace Root::Car
