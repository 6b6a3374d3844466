/*
 * Turns a `SitePlan` into the ground of a map: what is seen underfoot, what holds the player up
 * and what keeps them in. Rectangles worked out from the plan's rows and lanes feed small
 * functions that each return a flat shape, and `AddGrounds` joins these into one mesh. Fences are
 * only seen; separate invisible boxes do the blocking. In a `Vec2` or `Rect`, y stands for the
 * world's z, which grows northwards.
 */
#include "Content/Scenes/Grounds.h"

#include "Content/Models/Paving.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Street.h"
#include "Content/Scenes/Lanes.h"
#include "Content/Scenes/Scenery.h"
#include "Engine/Physics/Collider.h"
#include "Root/Common/OutsideTeleportController.h"

namespace Content {

using namespace Models;
using namespace Models::Paving;

namespace {

constexpr float HalfLane = SitePlan::LaneWidth / 2;
constexpr float RoadWest = SitePlan::RoadX - HalfLane;
constexpr float RoadEast = SitePlan::FarLaneX + HalfLane;
constexpr float FarFenceX = RoadEast + 1.2f;
/// The camera also goes to see a car that has just appeared, and looks on from there.
constexpr float LandMargin = 75;
/// A long fence is made of pieces, so that only those in view are drawn.
constexpr float LongestFencePiece = 12;

// Needs at least one parking row, as the north edge is taken from the last one.
Rect AsphaltOf(const SitePlan& plan) {
    const float north = plan.ParkingRows().back() + SitePlan::ParkingPitch - 1;
    return Between({SitePlan::PavementEast, plan.exitRow - HalfLane}, {RoadEast, north});
}

Shape Road(const SitePlan& plan) {
    const float south = LandOf(plan).y;
    const float north = LandOf(plan).Max().y;

    // The dashes run midway between the two lanes' centres, for the whole length of the land.
    const float middle = (SitePlan::RoadX + SitePlan::FarLaneX) / 2;
    return {Tarmac(Between({RoadWest, south}, {RoadEast, north}), 0),
            DashedLine({middle, south}, {middle, north}, Yellow)};
}

/// Covers, patches, cracks and stains along the aisle and both lanes of the road.
Shape SignsOfUse(const SitePlan& plan) {
    const Rect asphalt = AsphaltOf(plan);
    // The fixed seed puts the marks in the same places each time. All three lanes draw from this
    // one sequence, so another draw anywhere moves every mark after it.
    RandomSequence chance(7);
    Shape signs = Manhole({SitePlan::AisleX + 0.8f, plan.entranceRow - 3.5f});
    for (const float lane : {SitePlan::AisleX, SitePlan::RoadX, SitePlan::FarLaneX})
        for (float z = asphalt.y + chance.Range(2, 6); z < asphalt.Max().y - 2; z += chance.Range(4, 8))
            signs += Wear({lane + chance.Range(-0.7f, 0.7f), z}, chance.Between(0, 29));
    for (float z = asphalt.y + 5; z < asphalt.Max().y; z += 18)
        signs += Shape{Manhole({SitePlan::FarLaneX + 0.9f, z}), Arrow({SitePlan::RoadX, z + 4}, 180),
                       Arrow({SitePlan::FarLaneX, z + 4}, 180)};
    return signs;
}

/// Between the last pump's bay and the exit.
Rect ExitBed(const SitePlan& plan) {
    // The last pump in the plan is taken for the one nearest the exit, so the order of
    // `plan.pumps` matters here.
    return Between({SitePlan::IslandWest, plan.exitRow + 1.7f},
                   {SitePlan::IslandEast, plan.pumps.back().row - 1.7f});
}

Shape Forecourt(const SitePlan& plan) {
    // Only the lane's track is used, to lay asphalt under the bend into the road. It comes from
    // the same `LaneThrough` as the cars' lanes, so the surface bends as they do.
    const Lane exit = LaneThrough(
        {{0, plan.exitRow}, {SitePlan::RoadX, plan.exitRow}, {SitePlan::RoadX, plan.exitRow - 5}});

    Shape forecourt{Mosaic(OnGround(plan.playerStart) - Vec2{0, 0.4f}, plan.setting),
                    Footway(plan.Plaza(), 1.3f), Bed(ExitBed(plan), 0.8f, plan.setting),
                    Arrow({0, plan.entranceRow}, -90), Arrow({0, plan.exitRow}, 90)};
    // The north edge of the entrance lane.
    const float besideEntrance = plan.entranceRow + HalfLane;
    forecourt += DashedLine({SitePlan::IslandWest, besideEntrance}, {SitePlan::IslandEast, besideEntrance});
    for (const Rect& crossing : CrossingsOf(plan))
        forecourt += Zebra(crossing);
    for (const SitePlan::Pump& pump : plan.pumps)
        forecourt += Arrow({SitePlan::AisleX, pump.row + SitePlan::PumpIslandOffset}, 180);
    return {forecourt, Tarmac(AsphaltOf(plan), 1), Tarmac(exit.track, SitePlan::LaneWidth)};
}

Shape BuildingsPavement(const SitePlan& plan) {
    const Rect asphalt = AsphaltOf(plan);
    return Footway(
        Between({SitePlan::PavementWest, asphalt.y + 1}, {SitePlan::PavementEast, asphalt.Max().y}), 0.6f);
}

/// Unseen, and too high for a player who is knocked over.
void AddBarrier(SceneObject& parent, Vec2 from, Vec2 to) {
    // The box's long side is its z axis, which the yaw turns along the line. It is 0.4 longer than
    // the line, so barriers that meet at a corner overlap there and leave no gap. Its centre at 3
    // stands it from 0 to 6 above the ground.
    parent.AddChild("Barrier", AtHeight((from + to) / 2.f), {0, YawOf(AtHeight(to - from)), 0})
        .Add<Collider>()
        .SetBox({0.4f, 6, Distance(from, to) + 0.4f}, {0, 3, 0});
}

void AddFence(SceneObject& parent, Vec2 from, Vec2 to, Setting setting) {
    // Rounded up, so that no piece is over the limit: 30 units make three pieces of 10. Two equal
    // points make none.
    const float pieces = std::ceil(Distance(from, to) / LongestFencePiece);
    for (float piece = 0; piece < pieces; ++piece)
        AddModel(parent,
                 Fence(Lerp(from, to, piece / pieces), Lerp(from, to, (piece + 1) / pieces), setting));
}

void AddBoundary(SceneObject& parent, const SitePlan& plan) {
    // `plan.fence` is an open line of corners from the south end to the north end, and must not be
    // empty. Each stretch gets both a fence to see and a barrier to stop the player.
    for (std::size_t i = 1; i < plan.fence.size(); ++i) {
        AddFence(parent, plan.fence[i - 1], plan.fence[i], plan.setting);
        AddBarrier(parent, plan.fence[i - 1], plan.fence[i]);
    }
    const Vec2 farSouth{FarFenceX, plan.fence.front().y};
    const Vec2 farNorth{FarFenceX, plan.fence.back().y};
    // The far fence is seen to run on past the barriers' corners, further to the north than to the
    // south.
    AddFence(parent, farSouth - Vec2{0, 15}, farNorth + Vec2{0, 25}, plan.setting);
    // These two cross the road, where no fence can be drawn, and close the ring that the plan's
    // fence leaves open.
    AddBarrier(parent, plan.fence.front(), farSouth);
    AddBarrier(parent, farSouth, farNorth);
    AddBarrier(parent, farNorth, plan.fence.back());
}

/// Lies under the whole land, for a player whom a car has pushed through a barrier or the ground.
void AddSafetyNet(SceneObject& parent, const Rect& land) {
    // Four thick and centred at -6, so it fills -8 to -4, clear of the ground's own box, which
    // ends at -2.
    SceneObject& net = parent.AddChild("SafetyNet", AtHeight(land.Center(), -6));
    net.Add<Collider>().SetBox(AtHeight(land.Size(), 4));
    net.Add<Root::Common::OutsideTeleportController>();
}

} // namespace

Rect LandOf(const SitePlan& plan) {
    // Shrinking by a negative amount grows the rectangle.
    return Shrunk(plan.Lot(), -LandMargin);
}

Rect RoadsideOf(const SitePlan& plan) {
    return Between({RoadWest - 0.8f, LandOf(plan).y}, {FarFenceX, LandOf(plan).Max().y});
}

void AddGrounds(SceneObject& root, const SitePlan& plan) {
    SceneObject& grounds = root.AddChild("Grounds");
    // Grown a little past the fences, so that there is still ground beneath the barriers. The box
    // below is 2 thick with its centre at -1, which puts its top at height 0, level with the
    // origins of what stands on it.
    const Rect fenced = Shrunk(Between(plan.Lot().Min(), {FarFenceX, plan.Lot().Max().y}), -1);
    grounds.Add<Collider>().SetBox(AtHeight(fenced.Size(), 2), AtHeight(fenced.Center(), -1));
    // Ground that lies under other ground still costs drawing time, so the land goes round the asphalt.
    const Shape surface{
        BuildingsPavement(plan), SignsOfUse(plan), Forecourt(plan), Road(plan),
        Surround(LandOf(plan), Shrunk(AsphaltOf(plan), 1), 0, Ground(plan.setting), Level::Land)};
    AddFlatModel(grounds, surface.ToMesh());
    AddShrubs(grounds, ExitBed(plan), plan.setting);
    AddBoundary(grounds, plan);
    AddSafetyNet(grounds, LandOf(plan));
}

} // namespace Content
