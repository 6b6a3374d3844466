/*
 * Lays a chain of points tied by springs, stretches a segment between each two neighbours, and
 * unplugs the cable when it is overstretched. `UpdatePoints`, `AddPoint` and `RemovePoint` edit
 * the chain and find its parts by name and index, with `point0` and `connector0` standing for
 * index 0. `Start` gathers the parts into two lists, which `LateUpdate` then uses to place the
 * segments and measure the length. With n points there are n + 1 segments, the last of them
 * reaching `end`.
 */
#include "Prototype/Cables/PhysicCable.h"

namespace Prototype::Cables {

namespace {

constexpr std::string_view CloneText = "Part";
constexpr float SpringDamper = 0.2f;
constexpr float NoDistance = 0.00001f;

std::string PointName(int index) {
    return fmt::format("{0}_{1}_Point", CloneText, index);
}

std::string ConnectorName(int index) {
    return fmt::format("{0}_{1}_Conn", CloneText, index);
}

SceneObject* WarnIfMissing(SceneObject* part, std::string_view warning, int index) {
    if (!part)
        Log::Warning({}, fmt::format("{}{}", warning, index));
    return part;
}

/// Destruction waits for the end of the frame, and until then the part must neither show nor pull.
void DestroyAtOnce(SceneObject& part) {
    part.SetActive(false).Destroy();
}

} // namespace

void PhysicCable::Start() {
    _startConnector = start->Get<Connector>();
    _endConnector = end->Get<Connector>();
    // Fixed here from the values at the start. The defaults give 2 * 0.3 * 3 + 2 = 3.8, against
    // four gaps of 0.3, or 1.2, at rest.
    _brakeLength = brakeLengthMultiplier * space * float(numberOfPoints) + 2;

    _points = {start, point0};
    _connectors = {connector0};
    // With three points the lists become start, 0, 1, 2, end and segments 0 to 3, so segment k
    // spans entries k and k + 1.
    for (int index = 1; index <= numberOfPoints; ++index) {
        if (SceneObject* connector = ExpectConnector(index))
            _connectors.emplace_back(connector);
        if (SceneObject* point = index < numberOfPoints ? ExpectPoint(index) : end.Get())
            _points.emplace_back(point);
    }
}

/// Late, since only then are the points where this frame shows them.
void PhysicCable::LateUpdate() {
    FollowPoints();
    if (_startConnector->IsConnected() || _endConnector->IsConnected())
        WatchStretch();
}

void PhysicCable::FollowPoints() {
    for (std::size_t k = 0; k < _connectors.size() && k + 1 < _points.size(); ++k) {
        const Vec3 from = _points[k]->Position(), to = _points[k + 1]->Position();
        const float halfLength = Distance(from, to) / 2;
        SceneObject& segment = _connectors[k]->SetPosition((from + to) / 2.f);
        // Points that coincide give no direction to look in, so the segment shrinks to nothing.
        // Otherwise its length scale is half the distance, as it is 2 long unscaled: points 0.3
        // apart give 0.15.
        if (halfLength < NoDistance)
            segment.SetLocalScale(0);
        else
            segment.SetRotation(LookRotation(to - from)).SetLocalScale({size, size, halfLength});
    }
}

float PhysicCable::ChainLength() const {
    float length = 0;
    for (std::size_t k = 0; k + 1 < _points.size(); ++k)
        length += Distance(_points[k]->Position(), _points[k + 1]->Position());
    return length;
}

void PhysicCable::WatchStretch() {
    // Time runs down only in frames over the limit, and a single measured frame within it restores
    // `minBrakeTime` in full.
    if (ChainLength() > _brakeLength) {
        _timeToBrake -= Clock::Delta();
        if (_timeToBrake >= 0)
            return;
        _startConnector->Disconnect();
        _endConnector->Disconnect();
    }
    _timeToBrake = minBrakeTime;
}

SceneObject* PhysicCable::GetPoint(int index) const {
    return index <= 0 ? point0.Get() : FindPart(PointName(index));
}

SceneObject* PhysicCable::GetConnector(int index) const {
    return index <= 0 ? connector0.Get() : FindPart(ConnectorName(index));
}

SceneObject* PhysicCable::FindPart(const std::string& name) const {
    // A part destroyed in this frame can still be among the children, under a name that a new part
    // has taken over.
    return FirstWhere(GetObject().Children(),
                      [&](SceneObject* child) { return child->IsAlive() && child->Name() == name; });
}

SceneObject* PhysicCable::ExpectPoint(int index) const {
    return WarnIfMissing(GetPoint(index), "Dont found point number ", index);
}

SceneObject* PhysicCable::ExpectConnector(int index) const {
    return WarnIfMissing(GetConnector(index), "Dont found connector number ", index);
}

void PhysicCable::UpdatePoints() {
    if (!start || !end || !point0 || !connector0) {
        Log::Warning({}, "Can't update because one of objects to set is null!");
        return;
    }
    for (SceneObject* child : std::vector(GetObject().Children()))
        if (child->Name().starts_with(CloneText))
            DestroyAtOnce(*child);
    // `point0` outlives the clearing above, and in a cable of one point it holds the spring to
    // `end`.
    UntieFromEnd(*point0);

    const Vec3 step = GetObject().Forward() * space;
    SceneObject* last = start.Get();
    for (int index = 0; index < numberOfPoints; ++index) {
        LayConnector(index, last->Position(), last->Position() + step);
        last = &LayPoint(index, *last, last->Position() + step, Rotation());
    }
    end->SetPosition(last->Position() + step);
    TieToEnd(*last);
    LayConnector(numberOfPoints, last->Position(), end->Position());
}

// The new point takes the place of `end`, so the old last segment already reaches it; only the
// stretch to the moved `end` needs a new one. From three points this lays point 3 and segment 4.
void PhysicCable::AddPoint() {
    SceneObject* last = ExpectPoint(numberOfPoints - 1);
    if (!last)
        return;
    UntieFromEnd(*last);
    SceneObject& added = LayPoint(numberOfPoints, *last, end->Position(), end->Rotation());
    TieToEnd(added);
    end->SetPosition(end->Position() + end->Forward() * space);
    LayConnector(++numberOfPoints, added.Position(), end->Position());
}

void PhysicCable::RemovePoint() {
    if (numberOfPoints < 2) {
        Log::Warning({}, "Cable can't be shorter then 1");
        return;
    }
    // All three parts are looked up before anything changes, so a missing one leaves the chain as
    // it was. From three points, point 2 and segment 3 go, and point 1 is tied to `end`.
    SceneObject* last = ExpectPoint(numberOfPoints - 1);
    SceneObject* lastConnector = last ? ExpectConnector(numberOfPoints) : nullptr;
    SceneObject* previous = lastConnector ? ExpectPoint(numberOfPoints - 2) : nullptr;
    if (!previous)
        return;
    TieToEnd(*previous);
    end->SetPosition(last->Position()).SetRotation(last->Rotation());
    DestroyAtOnce(*last);
    DestroyAtOnce(*lastConnector);
    --numberOfPoints;
}

SceneObject& PhysicCable::LayPoint(int index, const SceneObject& previous, Vec3 position, Quat rotation) {
    SceneObject& point = index == 0 ? *point0 : pointTemplate.Copy(GetObject()).SetName(PointName(index));
    point.SetPosition(position).SetRotation(rotation).SetLocalScale(size);
    Tie(point.Get<SpringJoint>(), previous);
    return point;
}

void PhysicCable::LayConnector(int index, Vec3 from, Vec3 to) {
    SceneObject& segment =
        index == 0 ? *connector0 : connectorTemplate.Copy(GetObject()).SetName(ConnectorName(index));
    segment.SetPosition((from + to) / 2.f).SetRotation(LookRotation(to - from, Axis::Right));
    segment.SetLocalScale({size, size, Distance(from, to) / 2});
}

void PhysicCable::Tie(SpringJoint& joint, const SceneObject& to) const {
    joint.spring = springForce;
    joint.damper = SpringDamper;
    // Equal bounds leave no slack, so the spring works against both stretching and squeezing.
    joint.minDistance = joint.maxDistance = space;
    joint.Connect(to.Get<RigidBody>());
}

void PhysicCable::TieToEnd(SceneObject& point) const {
    // The point's own spring already holds its predecessor, so the tie to `end` takes another
    // joint.
    Tie(Joint::Spare<SpringJoint>(point), *end);
}

void PhysicCable::UntieFromEnd(SceneObject& point) const {
    for (SpringJoint* joint : point.FindAllInChildren<SpringJoint>())
        if (joint->ConnectedBody() == end->Find<RigidBody>())
            joint->Connect(nullptr);
}

} // namespace Prototype::Cables
