#include "Content/Scenes/Lanes.h"

#include "Content/Models/Vehicles.h"
#include "Root/Common/GameLayers.h"

namespace Content {
namespace {

constexpr float RoadX = SitePlan::RoadX;
constexpr float AisleX = SitePlan::AisleX;
constexpr float Turn = SitePlan::TurnRadius;

/// How far past the fence a car is out of sight: the camera sees much further north than south.
constexpr float NorthOfSight = 37;
constexpr float SouthOfSight = 18;
constexpr float LaneChange = 8;
constexpr float CrossingWidth = 1.7f;
/// Half the width of what people keep off along a lane.
constexpr float HalfLane = 1.3f;

/// A rung of the ladder, from the lane at one X to that at the other.
Lane Row(float z, float fromX, float toX, bool isBay) {
    return LaneThrough({{fromX, z + Turn}, {fromX, z}, {toX, z}, {toX, z - Turn}}, isBay);
}

std::vector<Lane> LanesOf(const SitePlan& plan) {
    const auto [entry, farLaneEntry, exit] = RoadEndsOf(plan);
    const float top = plan.ParkingRows().back();
    const float merged = top + Turn + 1;
    std::vector<Lane> lanes{
        LaneThrough({OnGround(entry), OnGround(exit)}),
        LaneThrough({OnGround(farLaneEntry),
                     {farLaneEntry.x, merged + LaneChange},
                     {RoadX, merged},
                     {RoadX, top + Turn}}),
        LaneThrough(
            {{AisleX, top}, {AisleX, plan.exitRow}, {RoadX, plan.exitRow}, {RoadX, plan.exitRow - Turn}}),
        Row(plan.entranceRow, RoadX, AisleX, false)};
    for (const float row : plan.ParkingRows())
        lanes.push_back(Row(row, RoadX, AisleX, true));
    for (const SitePlan::Pump& pump : plan.pumps)
        lanes.push_back(Row(pump.row, AisleX, RoadX, true));
    return lanes;
}

/// People cross the aisle only at the crossings, and never walk through where a car may stand.
std::vector<Footprint> KeepOffOf(const SitePlan& plan) {
    std::vector<Footprint> ground;
    float from = plan.exitRow;
    for (const Rect& crossing : CrossingsOf(plan)) {
        ground.push_back(Footprint::Between({AisleX - HalfLane, from}, {AisleX + HalfLane, crossing.y}));
        from = crossing.Max().y;
    }
    std::vector<float> rows = plan.ParkingRows();
    rows.push_back(plan.entranceRow);
    for (const float row : rows)
        ground.push_back(Footprint::Between({AisleX, row - HalfLane}, {RoadX, row + HalfLane}));
    for (const SitePlan::Pump& pump : plan.pumps)
        ground.push_back({{0, pump.row}, Vec2{Models::CarSize.z, Models::CarSize.x} / 2.f});
    return ground;
}

} // namespace

RoadEnds RoadEndsOf(const SitePlan& plan) {
    const Rect lot = plan.Lot();
    return {.entry = {RoadX, 0, lot.Max().y + NorthOfSight},
            .farLaneEntry = {SitePlan::FarLaneX, 0, lot.Max().y + NorthOfSight},
            .exit = {RoadX, 0, lot.y - SouthOfSight}};
}

std::vector<Rect> CrossingsOf(const SitePlan& plan) {
    const auto crossingAt = [](float z) {
        return Rect{SitePlan::PavementEast, z - CrossingWidth / 2, SitePlan::LaneWidth, CrossingWidth};
    };
    std::vector<Rect> crossings{crossingAt(plan.plazaCrossingRow)};
    for (const float row : plan.ParkingRows())
        crossings.push_back(crossingAt(row + SitePlan::ParkingIslandOffset));
    return crossings;
}

Lane LaneThrough(const std::vector<Vec2>& corners, bool isBay) {
    return {Track::Through(corners, Turn), isBay};
}

NavigationGraph& AddNavigation(SceneObject& root, const SitePlan& plan) {
    auto& graph = root.AddChild("Navigation").Add<NavigationGraph>();
    graph.walkArea = plan.Lot();
    graph.keepOff = KeepOffOf(plan);
    graph.lanes = LanesOf(plan);
    graph.obstacleLayers = Root::GameLayers::Car;
    return graph;
}

} // namespace Content
