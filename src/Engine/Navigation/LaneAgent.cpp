#include "Engine/Navigation/LaneAgent.h"

#include "Engine/Core/Slot.h"
#include "Engine/Navigation/Agents.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Navigation/WalkAgent.h"

namespace Engine {
namespace {

constexpr float Arrived = 0.05f;
constexpr float SuddenBraking = 2;
constexpr float Crawl = 0.1f;
constexpr float AtSpeed = 3.5f;
/// At a junction, a second of waiting counts for as much as being this much nearer.
constexpr float LeadForWaiting = 4;
/// A car that is halted keeps its turn at a junction for this long.
constexpr float LongestHalt = 2;
/// People take a car that has stood for longer than this for one that is going to stay.
constexpr float LongestHoldUp = 3;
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

bool LaneAgent::IsUnderWay() const {
    return _travelled < _way.Length() && (_speed > Crawl || _secondsWaited < LongestHoldUp);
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
    _speedLimits.assign(std::size_t(_way.Length()) + 2, INFINITY);
    for (std::size_t i = _speedLimits.size() - 1; i-- > 0 && !_way.IsEmpty();) {
        const float bend = Distance(_way.At(float(i)).heading, _way.At(float(i) + 1).heading);
        const float slowingForNext = std::sqrt(_speedLimits[i + 1] * _speedLimits[i + 1] + 2 * braking);
        _speedLimits[i] = std::min(std::sqrt(cornering / std::max(bend, 1e-3f)), slowingForNext);
    }
}

float LaneAgent::PlannedSpeed() const {
    const auto index = std::size_t(_travelled);
    const float here = std::min(_speedLimits[index], maxSpeed);
    return Lerp(here, std::min(_speedLimits[index + 1], maxSpeed), _travelled - float(index));
}

void LaneAgent::Move(NavigationGraph* /*graph*/, float seconds) {
    if (_travelled >= _way.Length()) {
        _hasReachedEnd = _hasReachedEnd || (canMove && HasDestination());
        _speed = _secondsWaited = _secondsHalted = 0;
        _velocity = {};
        _waitsFor = nullptr;
        _ahead.Stand(Pose());
        return;
    }

    _secondsHalted = canMove ? 0 : _secondsHalted + seconds;
    _secondsWaited = _speed < AtSpeed ? _secondsWaited + seconds : 0;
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
    LaneAgent* nearest = nullptr;
    for (LaneAgent* other : Slot<Agents>().cars) {
        // Of two that leave it as little room, it keeps waiting for the one that it waited for. Turning from
        // one to the other in every frame would turn their own choices of who goes first with it, and tie
        // them.
        const float room = other == this ? INFINITY : RoomBefore(*other);
        if (room < least || (room == least && other == _waitsFor.Get())) {
            least = room;
            nearest = other;
        }
    }
    _waitsFor = least < Arrived ? nearest : nullptr;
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
    if (CouldGoBefore(other) != other.CouldGoBefore(*this))
        return CouldGoBefore(other);
    const float ownSlack = Slack(ownRoom);
    const float otherSlack = other.Slack(otherRoom);
    return ownSlack != otherSlack ? ownSlack < otherSlack : Serial() < other.Serial();
}

/// Giving way to a car that is held up by a standing one would only tie three cars in a knot.
bool LaneAgent::CouldGoBefore(const LaneAgent& other) const {
    return _secondsHalted < LongestHalt && (!_waitsFor || _waitsFor == &other || _waitsFor->_speed > Crawl);
}

float LaneAgent::RoomAmongPeople(float seconds) {
    float least = INFINITY;
    const auto& [middle, heading] = _ahead.Pose();
    for (const WalkAgent* person : Slot<Agents>().people) {
        const Vec2 point = OnGround(person->Position());
        if (person->IsWalking() && dot(point - middle, heading) > SweptPath::HalfSpine)
            least = std::min(least, _ahead.ApproachTo(point, WalkAgent::Radius).freeDistance);
    }
    if (std::isinf(least))
        _secondsForPeople = 0;
    else if (_speed < Crawl)
        _secondsForPeople += seconds;
    return _secondsForPeople < PatienceWithPeople ? least : INFINITY;
}

/// The less of it a car has, the stronger its claim to go first. One that can no longer stop has none at all.
float LaneAgent::Slack(float room) const {
    const float spare = room - _speed * _speed / (2 * SuddenBraking * braking);
    return spare < 0 && _speed >= AtSpeed ? -INFINITY : spare - LeadForWaiting * _secondsWaited;
}

float LaneAgent::SpeedToStopIn(float distance) const {
    return std::sqrt(2 * braking * distance);
}

} // namespace Engine
