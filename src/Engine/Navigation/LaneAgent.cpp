#include "Engine/Navigation/LaneAgent.h"

#include "Engine/Core/Slot.h"
#include "Engine/Navigation/Agents.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Navigation/WalkAgent.h"

namespace Engine {
namespace {

constexpr float Arrived = 0.05f;
constexpr float SuddenBraking = 2;
/// People do not stop on a road, so a car that has stood this long for some is being walked through.
constexpr float PatienceWithPeople = 1.5f;

} // namespace

void LaneAgent::OnEnable() {
    Slot<Agents>().cars.push_back(this);
    _ahead.Stand(Pose());
}

void LaneAgent::OnDisable() {
    std::erase(Slot<Agents>().cars, this);
}

GroundPose LaneAgent::Pose() const {
    return {OnGround(Position()), Normalized(OnGround(GetObject().Forward()))};
}

int LaneAgent::VersionOf(const NavigationGraph& graph) const {
    return graph.Roads().Version();
}

bool LaneAgent::Plan(NavigationGraph* graph) {
    _way = graph ? graph->Roads().FindWay(Pose(), OnGround(Destination())) : Track{};
    _travelled = _way.Length() < Arrived ? _way.Length() : 0;
    PlanSpeeds();
    return _travelled < _way.Length();
}

void LaneAgent::PlanSpeeds() {
    _speedLimits.assign(size_t(_way.Length()) + 2, INFINITY);
    for (size_t i = _speedLimits.size() - 1; i-- > 0 && !_way.IsEmpty();) {
        const float bend = Distance(_way.At(float(i)).heading, _way.At(float(i) + 1).heading);
        const float slowingForNext = std::sqrt(_speedLimits[i + 1] * _speedLimits[i + 1] + 2 * braking);
        _speedLimits[i] = std::min(std::sqrt(cornering / std::max(bend, 1e-3f)), slowingForNext);
    }
}

float LaneAgent::PlannedSpeed() const {
    const auto index = size_t(_travelled);
    const float here = std::min(_speedLimits[index], maxSpeed);
    return Lerp(here, std::min(_speedLimits[index + 1], maxSpeed), _travelled - float(index));
}

void LaneAgent::Move(NavigationGraph* /*graph*/, float seconds) {
    if (_travelled >= _way.Length()) {
        _hasReachedEnd = _hasReachedEnd || (canMove && HasDestination());
        _speed = 0;
        _velocity = {};
        _yieldsTo = nullptr;
        _ahead.Stand(Pose());
        return;
    }

    _ahead.Follow(_way, _travelled);
    const float room = std::min(RoomAmongCars(), _way.Length() - _travelled);
    const float wanted =
        canMove ? std::min(PlannedSpeed(), SpeedToStopIn(std::min(room, RoomAmongPeople(seconds)))) : 0;
    _speed = std::clamp(wanted, _speed - SuddenBraking * braking * seconds, _speed + acceleration * seconds);
    _speed = std::min(_speed, room / seconds);
    Advance(_speed * seconds);
}

void LaneAgent::Advance(float distance) {
    _velocity = {};
    if (distance <= 0)
        return;
    _travelled += distance;
    if (_travelled > _way.Length() - 1e-3f) {
        _travelled = _way.Length();
        _hasReachedEnd = true;
    }
    _ahead.Follow(_way, _travelled);
    const auto& [point, heading] = _ahead.Pose();
    _velocity = AtHeight(heading * _speed);
    GetObject().SetRotation(FromYaw(YawOf(AtHeight(heading))));
    Place(point);
}

float LaneAgent::RoomAmongCars() {
    float least = INFINITY;
    _yieldsTo = nullptr;
    for (LaneAgent* other : Slot<Agents>().cars) {
        if (const float room = other == this ? INFINITY : RoomBefore(*other); room < least) {
            least = room;
            _yieldsTo = other;
        }
    }
    return least;
}

/// Of two cars whose ways meet, one keeps clear of all of the other's way, so that they never wedge.
float LaneAgent::RoomBefore(const LaneAgent& other) const {
    const auto own = _ahead.ApproachTo(other._ahead);
    if (!own.Meets())
        return INFINITY;
    const auto others = other._ahead.ApproachTo(_ahead);
    const auto toBody = _ahead.ApproachToBody(other._ahead);

    if (own.isInTheWay && others.isInTheWay) {
        // They were put there, one into the other. The one in front drives out.
        const GroundPose& mine = _ahead.Pose();
        const GroundPose& theirs = other._ahead.Pose();
        const float lead = dot(mine.point - theirs.point, mine.heading + theirs.heading);
        const bool isInFront = std::abs(lead) > 1e-3f ? lead > 0 : Serial() < other.Serial();
        return isInFront ? INFINITY : 0;
    }
    const bool goesFirst =
        own.isInTheWay || (!others.isInTheWay && GoesBefore(other, own.freeDistance, others.freeDistance));
    return goesFirst ? toBody.freeDistance : own.freeDistance;
}

bool LaneAgent::GoesBefore(const LaneAgent& other, float ownRoom, float otherRoom) const {
    if (canMove != other.canMove)
        return canMove ? otherRoom >= other.BrakingDistance() : ownRoom < BrakingDistance();
    const float ownSlack = ownRoom - BrakingDistance();
    const float otherSlack = otherRoom - other.BrakingDistance();
    return ownSlack != otherSlack ? ownSlack < otherSlack : Serial() < other.Serial();
}

float LaneAgent::RoomAmongPeople(float seconds) {
    float least = INFINITY;
    for (const WalkAgent* person : Slot<Agents>().people)
        if (person->IsWalking())
            least = std::min(least,
                             _ahead.ApproachTo(OnGround(person->Position()), WalkAgent::Radius).freeDistance);
    if (std::isinf(least))
        _secondsForPeople = 0;
    else if (_speed < Crawl)
        _secondsForPeople += seconds;
    return _secondsForPeople < PatienceWithPeople ? least : INFINITY;
}

float LaneAgent::BrakingDistance() const {
    return _speed * _speed / (2 * SuddenBraking * braking);
}

float LaneAgent::SpeedToStopIn(float distance) const {
    return std::sqrt(2 * braking * distance);
}

} // namespace Engine
