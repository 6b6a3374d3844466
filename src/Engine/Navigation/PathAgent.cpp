#include "Engine/Navigation/PathAgent.h"

#include "Engine/Navigation/NavigationGraph.h"

namespace Engine {
namespace {

constexpr float SamePlace = 1e-3f;
/// A nudge smaller than this does not take an agent off its path.
constexpr float Nudge = 0.05f;

} // namespace

void PathAgent::SetDestination(Vec3 destination) {
    if (Distance(OnGround(destination), OnGround(_destination)) < SamePlace) {
        _destination.y = destination.y;
        return;
    }
    _destination = destination;
    _hasReachedEnd = false;
    ForgetPath();
}

void PathAgent::SearchPath() {
    if (!HasDestination())
        return;
    NoticeMoveByOthers();
    NavigationGraph* graph = NavigationGraph::Active();
    if (_isPathGood && (!graph || VersionOf(*graph) == _graphVersion))
        return;

    if (Plan(graph))
        _hasReachedEnd = false;
    _graphVersion = graph ? VersionOf(*graph) : 0;
    _placedAt = OnGround(Position());
    _isPathGood = true;
}

void PathAgent::NoticeMoveByOthers() {
    if (Distance(OnGround(Position()), _placedAt) > Nudge)
        ForgetPath();
}

void PathAgent::Update() {
    // One that stands still while a tween carries it has no use for a path in every frame.
    if (canMove || _velocity != Vec3{0})
        SearchPath();
    if (Clock::Delta() > 0)
        Move(NavigationGraph::Active(), Clock::Delta());
}

void PathAgent::Place(Vec2 point) {
    GetObject().SetPosition(AtHeight(point, Position().y));
    _placedAt = point;
}

} // namespace Engine
