#include "Root/Car/CarMovementController.h"

#include "Engine/Navigation/LaneAgent.h"
#include "Engine/Physics/Physics.h"
#include "Root/Common/Tags.h"

namespace Root::Car {

void CarMovementController::Start() {
    _agent = Get<PathAgent>();
}

void CarMovementController::Update() {
    // A car sent on its way while someone stood before it, as one that was filled does, would otherwise drive
    // into them: it is held for as long as its last look found the way blocked.
    if (_hasLooked && !_canGo)
        _agent->canMove = false;
    if (!_timeLeftSinceLastRaycast.Tick(delayBetweenRaycast))
        return;
    const bool canGo = LookAhead();
    _hasLooked = true;
    if (canGo == _canGo)
        return;
    _canGo = canGo;
    Log::Info(fmt::format("Change move state, new state: {}", canGo ? "True" : "False"));
    _agent->canMove = canGo;
}

bool CarMovementController::LookAhead() {
    _carsAhead.clear();
    bool seesPlayer = false;
    for (const CastHit& hit :
         Physics::SphereCastAll(Position(), raycastRadius, GetObject().Forward(), raycastDistance)) {
        SceneObject& object = hit.collider->GetObject();
        if (object.HasTag(Tags::Player))
            seesPlayer = true;
        else if (object.HasTag(Tags::Car) && &object != &GetObject())
            _carsAhead.emplace_back(object);
    }
    return !seesPlayer && std::ranges::all_of(_carsAhead, [&](const Ref<SceneObject>& car) {
        Cars visited;
        return GivesWay(*car, visited);
    });
}

bool CarMovementController::GivesWay(const SceneObject& car, Cars& visited) const {
    if (&car == &GetObject())
        return true;
    const auto* other = car.Find<CarMovementController>();
    if (!other || !other->_agent || Contains(visited, other))
        return false;
    visited.push_back(other);

    // An agent's own wait is for a car that is really in its way, which its age cannot change.
    const auto* agent = car.Find<LaneAgent>();
    if (agent && agent->WaitsFor() && GivesWay(agent->WaitsFor()->GetObject(), visited))
        return true;
    const bool isYoungerAndWaits = other->Serial() > Serial() && !other->_agent->ReachedEndOfPath();
    return isYoungerAndWaits && std::ranges::any_of(other->_carsAhead, [&](const Ref<SceneObject>& next) {
               return next && GivesWay(*next, visited);
           });
}

} // namespace Root::Car
