#include "Engine/Navigation/WalkAgent.h"

#include "Engine/Core/Slot.h"
#include "Engine/Navigation/Agents.h"
#include "Engine/Navigation/LaneAgent.h"
#include "Engine/Navigation/NavigationGraph.h"

namespace Engine {
namespace {

constexpr float Arrived = 0.05f;
/// How far ahead other people are noticed, and how far to the side they are passed.
constexpr float NoticeDistance = 1.6f;
constexpr float PassingDistance = 0.8f;
/// Sidesteps fade over this much of the way to a corner, so that every corner is reached, whoever is there.
constexpr float FadeDistance = 0.8f;
constexpr float SidestepRate = 6;
constexpr float LongestAgainstWall = 0.25f;
/// People wait this far outside the ground that a car stops for.
constexpr float KerbGap = 0.15f;

} // namespace

void WalkAgent::OnEnable() {
    Slot<Agents>().people.push_back(this);
}

void WalkAgent::OnDisable() {
    std::erase(Slot<Agents>().people, this);
}

int WalkAgent::VersionOf(const NavigationGraph& graph) const {
    return graph.GroundVersion();
}

bool WalkAgent::Plan(NavigationGraph* graph) {
    const Vec2 here = OnGround(Position());
    const Vec2 goal = OnGround(Destination());
    _spot = {here};
    _corners = {goal};
    _isOnMesh = false;
    _secondsAgainstWall = 0;

    if (const auto start = graph ? graph->Ground().Nearest(here) : std::nullopt) {
        _corners = graph->Ground().FindPath(*start, goal);
        std::ranges::reverse(_corners);
        _spot.polygon = start->polygon;
        _isOnMesh = Distance(start->point, here) < 1e-3f;
        if (!_isOnMesh)
            _corners.push_back(start->point);
    }

    const auto isHere = [&](Vec2 corner) { return Distance(corner, here) < Arrived; };
    if (std::ranges::all_of(_corners, isHere))
        _corners.clear();
    return !_corners.empty();
}

void WalkAgent::Move(NavigationGraph* graph, float seconds) {
    _velocity = {};
    if (!canMove || !HasDestination())
        return;

    if (!_corners.empty() && !WouldStepBeforeCar(maxSpeed * seconds)) {
        const Vec2 from = _spot.point;
        Walk(graph ? &graph->Ground() : nullptr, seconds);
        _velocity = AtHeight((_spot.point - from) / seconds);
        if (IsWalking())
            GetObject().SetRotation(
                RotateTowards(Rotation(), FromYaw(YawOf(_velocity)), turnSpeed * seconds));
        Place(_spot.point);
    }
    _hasReachedEnd = _corners.empty();
}

void WalkAgent::Walk(const WalkMesh* ground, float seconds) {
    float stride = maxSpeed * seconds;
    while (!_corners.empty() && Distance(_spot.point, _corners.back()) <= stride) {
        stride -= Distance(_spot.point, _corners.back());
        PassCorner(ground);
    }
    if (_corners.empty())
        return;

    const Vec2 from = _spot.point;
    const Vec2 direction = Normalized(_corners.back() - from);
    const float fade = Clamp01(Distance(from, _corners.back()) / FadeDistance - 0.25f);
    _sidestep = MoveTowards(_sidestep, WantedSidestep(direction), SidestepRate * seconds);
    StepTo(ground, from + Normalized(direction + RightOf(direction) * _sidestep * fade) * stride);

    // A sidestep may have put a wall between the walker and its corner.
    const bool isHeldUp = dot(_spot.point - from, direction) < 0.3f * stride;
    _secondsAgainstWall = isHeldUp ? _secondsAgainstWall + seconds : 0;
    if (_secondsAgainstWall > LongestAgainstWall)
        ForgetPath();
}

void WalkAgent::PassCorner(const WalkMesh* ground) {
    const Vec2 corner = _corners.back();
    _corners.pop_back();
    StepTo(ground, corner);
    _spot.point = corner;
    _isOnMesh = _spot.polygon != 0;
}

void WalkAgent::StepTo(const WalkMesh* ground, Vec2 point) {
    if (ground && _isOnMesh)
        _spot = ground->Slide(_spot, point);
    else
        _spot.point = point;
}

float WalkAgent::WantedSidestep(Vec2 direction) const {
    float sidestep = 0;
    for (const WalkAgent* other : Slot<Agents>().people) {
        const Vec2 offset = OnGround(other->Position()) - _spot.point;
        const float ahead = dot(offset, direction);
        const float aside = dot(offset, RightOf(direction));
        if (other == this || ahead < -Radius || ahead > NoticeDistance || std::abs(aside) > PassingDistance)
            continue;
        // Nobody overtakes, so one who walks ahead the same way is not in the way.
        if (ahead > 2 * Radius && dot(OnGround(other->_velocity), direction) > 0.8f * maxSpeed)
            continue;
        // Two who meet head-on both keep right.
        sidestep += (aside > 0.02f ? -2.f : 2.f) * (1 - std::abs(aside) / PassingDistance);
    }
    return std::clamp(sidestep, -1.f, 1.f);
}

/// One who is in a car's way already walks on, and the car waits.
bool WalkAgent::WouldStepBeforeCar(float stride) const {
    const Vec2 next = _spot.point + Normalized(_corners.back() - _spot.point) * stride;
    return std::ranges::any_of(Slot<Agents>().cars, [&](const LaneAgent* car) {
        return car->IsUnderWay() && car->Ahead().ApproachTo(next, Radius + KerbGap).Meets() &&
               !car->Ahead().ApproachTo(_spot.point, Radius).Meets();
    });
}

} // namespace Engine
