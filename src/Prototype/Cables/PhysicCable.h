#pragma once

#include "Engine/Physics/SpringJoint.h"
#include "Prototype/Cables/Connector.h"

namespace Prototype::Cables {

/// A chain of small bodies on springs between two connectors, with a segment drawn between each two. Plugged
/// in and overstretched for too long, it drops both its plugs.
class PhysicCable : public Component {
public:
    int numberOfPoints = 3;
    /// The distance between neighbours at rest.
    float space = 0.3f;
    /// The scale of the points, and the width of the segments.
    float size = 0.3f;
    float springForce = 200;
    float brakeLengthMultiplier = 2;
    /// The seconds of overstretch that it bears.
    float minBrakeTime = 1;

    /// Each has a rigid body and a `Connector`.
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    /// The first segment, which is 2 long and 1 wide, and the first point, with a body and a spring joint.
    Ref<SceneObject> connector0;
    Ref<SceneObject> point0;
    /// What those two were made from, and further ones are.
    Template connectorTemplate;
    Template pointTemplate;

    /// These three are known from the start on, and do not follow later edits.
    const Ref<Connector>& StartConnector() const { return _startConnector; }
    const Ref<Connector>& EndConnector() const { return _endConnector; }
    const std::vector<Ref<SceneObject>>& Points() const { return _points; }

    /// Null when there is none of that index.
    SceneObject* GetPoint(int index) const;
    SceneObject* GetConnector(int index) const;

    /// Makes the chain anew, straight along the cable's forward axis from `start`.
    void UpdatePoints();
    void AddPoint();
    void RemovePoint();

private:
    void Start() override;
    void LateUpdate() override;

    void FollowPoints();
    float ChainLength() const;
    void WatchStretch();

    SceneObject* FindPart(const std::string& name) const;
    /// These two warn when there is none.
    SceneObject* ExpectPoint(int index) const;
    SceneObject* ExpectConnector(int index) const;

    SceneObject& LayPoint(int index, const SceneObject& previous, Vec3 position, Quat rotation);
    void LayConnector(int index, Vec3 from, Vec3 to);
    void Tie(SpringJoint& joint, const SceneObject& to) const;
    void TieToEnd(SceneObject& point) const;
    void UntieFromEnd(SceneObject& point) const;

    float _brakeLength = 0;
    float _timeToBrake = 1;
    std::vector<Ref<SceneObject>> _points;
    std::vector<Ref<SceneObject>> _connectors;
    Ref<Connector> _startConnector;
    Ref<Connector> _endConnector;
};

} // namespace Prototype::Cables
