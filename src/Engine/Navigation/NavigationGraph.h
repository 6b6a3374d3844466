#pragma once

#include "Engine/Navigation/LaneNetwork.h"
#include "Engine/Navigation/WalkMesh.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Where the agents of a scene may go: walkable ground for people, and lanes for cars. A scene has one.
/// People walk around every solid collider that has no rigid body.
class NavigationGraph : public Component {
public:
    /// The ground that people may use, in X and Z.
    Rect walkArea;
    /// Ground that people stay off although nothing stands on it.
    std::vector<Footprint> keepOff;
    std::vector<Lane> lanes;
    /// A car on one of these layers blocks its lane, from the first update over the place where it stands.
    LayerMask obstacleLayers;

    /// The graph of the loaded scene, or null.
    static NavigationGraph* Active();

    /// Looks at the whole scene again. Ground that has changed is rebuilt over the next few frames.
    void Rescan();
    /// The same for what lies within the box, also for the cars there.
    void UpdateWithin(const Bounds& box);

    /// Built when it is first asked for, so that it has all that the scene shows by then.
    const WalkMesh& Ground();
    int GroundVersion() const { return _ground ? _ground->Version() : 0; }
    const LaneNetwork& Roads() const { return _roads; }

private:
    int Order() const override { return -100; }
    void Awake() override;
    void Update() override;
    void DrawMarks(Marks& marks) const override;

    void ReplaceWalkObstacles(const Bounds& box);
    void ReplaceLaneObstacles(const Bounds& box);

    std::optional<WalkMesh> _ground;
    std::vector<Footprint> _walkObstacles;
    LaneNetwork _roads;
    bool _hasUpdated = false;
};

} // namespace Engine
