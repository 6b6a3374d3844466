/*
 * Keeps the walk mesh and the lane network in step with what stands in the scene. Awake claims the
 * scene's slot and lays the lanes, the first Update completes the ground, and later ones rebuild a
 * few stale tiles a frame. A rescan is an update within an endless box: old footprints over the
 * box make way for those found there now, and the whole list goes on to the mesh or the lanes.
 */
#include "Engine/Navigation/NavigationGraph.h"

#include "Engine/Core/Slot.h"
#include "Engine/Navigation/Agents.h"
#include "Engine/Navigation/LaneAgent.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Marks.h"

namespace Engine {
namespace {

constexpr int TilesPerFrame = 4;
/// People step over what is lower than the one, and pass under what is higher than the other.
constexpr float StepHeight = 0.25f;
constexpr float HeadHeight = 1.8f;

const Bounds Everywhere{Vec3{-INFINITY}, Vec3{INFINITY}};

struct ActiveGraph {
    Ref<NavigationGraph> graph;
};

bool StopsPeople(const Collider& collider) {
    if (collider.IsTrigger() || collider.Body())
        return false;
    // Heights count from zero, not from the ground under the collider. A slab with its top at 0.2
    // is stepped over, and a sign with its lower edge at 1.8 is passed under.
    const Bounds bounds = collider.Bounds();
    return bounds.max.y > StepHeight && bounds.min.y < HeadHeight;
}

bool IsOver(const Bounds& box, const Footprint& footprint) {
    // The footprint's box is endless in height, so only X and Z decide.
    const Vec2 reach = footprint.Reach();
    return box.Overlaps(
        {AtHeight(footprint.center - reach, -INFINITY), AtHeight(footprint.center + reach, INFINITY)});
}

void DrawGround(Marks& marks, const WalkMesh& ground) {
    constexpr float Height = 0.05f;
    for (const auto& polygon : ground.Polygons())
        for (std::size_t i = 2; i < polygon.size(); ++i)
            marks.Triangle(AtHeight(polygon[0], Height), AtHeight(polygon[i - 1], Height),
                           AtHeight(polygon[i], Height), Color::Hex(0x22d3ee, 0.25f));
}

void DrawLane(Marks& marks, const Lane& lane) {
    const Color color = Color::Hex(lane.isBay ? 0xff8f2b : 0xffe600);
    const auto line = [&](Vec2 from, Vec2 to) {
        marks.Line(AtHeight(from, 0.1f), AtHeight(to, 0.1f), color);
    };
    const auto poses = lane.track.Poses();
    for (std::size_t i = 1; i < poses.size(); ++i) {
        const auto& [point, heading] = poses[i];
        line(poses[i - 1].point, point);
        if (i % 20 == 0)
            for (const float side : {-0.35f, 0.35f})
                line(point, point - heading * 0.7f + RightOf(heading) * side);
    }
}

} // namespace

NavigationGraph* NavigationGraph::Active() {
    NavigationGraph* graph = Slot<ActiveGraph>().graph.Get();
    return graph && graph->IsActiveAndEnabled() ? graph : nullptr;
}

void NavigationGraph::Awake() {
    Slot<ActiveGraph>().graph = this;
    // The lanes are copied here, so a later change to `lanes` does not reach the roads.
    _roads = LaneNetwork(lanes);
}

void NavigationGraph::Update() {
    if (_hasUpdated) {
        _ground->Rebuild(TilesPerFrame);
        return;
    }
    // By now all of the scene has started, and shows what it is going to.
    Ground();
    // An agent may have asked for the ground earlier, so the scene is looked at again. Tiles whose
    // obstacles are unchanged do not go stale.
    Rescan();
    _ground->Rebuild();
    _hasUpdated = true;
}

const WalkMesh& NavigationGraph::Ground() {
    if (!_ground) {
        // The mesh must exist before the obstacles are gathered, because they are handed to it.
        _ground.emplace(walkArea, WalkAgent::Radius);
        ReplaceWalkObstacles(Everywhere);
        _ground->Rebuild();
    }
    return *_ground;
}

void NavigationGraph::Rescan() {
    UpdateWithin(Everywhere);
}

void NavigationGraph::UpdateWithin(const Bounds& box) {
    if (_ground)
        ReplaceWalkObstacles(box);
    ReplaceLaneObstacles(box);
}

void NavigationGraph::ReplaceWalkObstacles(const Bounds& box) {
    std::vector<Footprint> found = keepOff;
    for (const Collider* collider : Physics::AllColliders())
        if (StopsPeople(*collider))
            found.push_back(Footprint::Under(collider->WorldVolume()));

    // `keepOff` passes the same filter, so its entries are replaced and not doubled. For a thing
    // that has moved, the box must cover both its old and its new place: otherwise the old
    // footprint stays, or the new one is missed.
    std::erase_if(found, [&](const Footprint& obstacle) { return !IsOver(box, obstacle); });
    std::erase_if(_walkObstacles, [&](const Footprint& obstacle) { return IsOver(box, obstacle); });
    _walkObstacles.insert(_walkObstacles.end(), found.begin(), found.end());
    _ground->SetObstacles(_walkObstacles);
}

void NavigationGraph::ReplaceLaneObstacles(const Bounds& box) {
    std::vector<Footprint> obstacles = _roads.Obstacles();
    std::erase_if(obstacles, [&](const Footprint& obstacle) { return IsOver(box, obstacle); });
    // Cars are taken where they stand now. One that drives off goes on blocking until an update
    // covers that place.
    for (const LaneAgent* car : Slot<Agents>().cars) {
        const Collider* collider = car->Find<Collider>();
        if (!collider || !obstacleLayers.Has(car->GetObject().GetLayer()))
            continue;
        if (const Footprint footprint = Footprint::Under(collider->WorldVolume()); IsOver(box, footprint))
            obstacles.push_back(footprint);
    }
    _roads.SetObstacles(std::move(obstacles));
}

void NavigationGraph::DrawMarks(Marks& marks) const {
    if (_ground)
        DrawGround(marks, *_ground);
    for (const Lane& lane : _roads.Lanes())
        DrawLane(marks, lane);
}

} // namespace Engine
