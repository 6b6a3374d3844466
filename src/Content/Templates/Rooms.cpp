/*
 * Builds walls, doors and whole rooms, with the solid boxes that keep the player out of them.
 * Plots and walls are given on the ground as x and z, with north along +Z, in the parent's space.
 * AddRoom composes a room from the smaller functions and leaves a gap for the door in its east
 * wall. AddUpgradesRoom goes one step further: it centres a Structure on the plot and lays out
 * everything inside relative to that centre.
 */
#include "Content/Templates/Rooms.h"

#include "Content/Models/FuelStation.h"
#include "Content/Models/Furniture.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Roadside.h"
#include "Content/Templates/BuildingSite.h"
#include "Content/Templates/Production.h"
#include "Engine/Navigation/Footprint.h"
#include "Root/UnitsUpgrades/PlayerUpgradesZoneController.h"

namespace Content::Templates {

using Models::WallKind;
using Root::Environment::DoorController;

namespace {

/// `side` is -1 for the left leaf and 1 for the right one. Each swings away from whoever comes.
Root::Environment::WrappedDoorPanel AddLeaf(SceneObject& door, float side) {
    // The leaves hang on the outer edges and meet in the middle, so the right one is the same
    // model turned by 180. The left leaf goes from 0 to 85 for someone inside and to -85 for
    // someone outside, the right one from 180 to 95 and 265. Both then swing to the same side,
    // away from the person.
    const Vec3 closed{0, side < 0 ? 0 : 180, 0};
    const Vec3 inward{0, 85 * side, 0};
    return {.transform =
                Models::AddModel(door, Models::DoorLeaf(), {side * Models::DoorLeafWidth, 0, 0}, closed),
            .targetInnerRotation = closed - inward,
            .targetOutRotation = closed + inward,
            .initialRotation = closed};
}

} // namespace

SceneObject& AddWall(SceneObject& parent, Vec2 from, Vec2 to, WallKind kind, Setting setting) {
    SceneObject& wall = Models::AddModel(parent, Models::Wall(from, to, kind, setting));
    // The model takes the two points as they are, but the box needs a middle and a heading, with
    // its length along its own Z.
    SceneObject& body =
        wall.AddChild("Wall", AtHeight((from + to) / 2.f), {0, YawOf(AtHeight(to - from)), 0});
    // Each end reaches half a thickness past its point, so two walls that meet there close the
    // corner. The height is 2 for every kind, so a low wall cannot be crossed either.
    AddSolid(body, {Models::WallThickness, 2, Distance(from, to) + Models::WallThickness});
    return wall;
}

void AddBackWall(SceneObject& parent, float west, float east, float z, Setting setting) {
    constexpr float HedgeDepth = 1.6f;
    AddWall(parent, {west, z}, {east, z}, WallKind::Windows, setting);
    // The hedge begins 0.15 behind the wall's line and ends 1.75 behind it. One box blocks all of
    // it, however many pieces are drawn.
    SceneObject& hedge = parent.AddChild("Hedge", {(west + east) / 2, 0, z + HedgeDepth / 2 + 0.15f});
    AddSolid(hedge, {east - west - 0.4f, 1, HedgeDepth});
    // Picks the number of pieces that brings each closest to 2.6 and stretches them to fit. A wall
    // of 10 gives 3.85, so 4 pieces of 2.45, at -3.675, -1.225, 1.225 and 3.675 from the middle.
    const float count = std::round((east - west) / 2.6f), length = (east - west - 0.2f) / count;
    for (float piece = 0; piece < count; ++piece)
        Models::AddModel(hedge, Models::Hedge(), {(piece - (count - 1) / 2) * length, 0, 0})
            .SetLocalScale({length / 2.4f, 1.9f, HedgeDepth / 0.75f});
}

void AddRoomSign(SceneObject& parent, float x, float z, Models::Room room, Setting setting) {
    Models::AddModel(parent, Models::RoomSign(room, setting), {x, 1.9f, z - 0.4f}).SetLocalScale(0.85f);
}

// All parts are placed in the door's own space, with the inside at +Z, so a yaw turns trigger,
// mat, leaves and both points together. The points must stay on the sides that the angles in
// AddLeaf assume.
DoorController& AddDoor(SceneObject& parent, Vec3 position, float yaw, Setting setting) {
    SceneObject& object = AddTrigger(parent.AddChild("Door", position, {0, yaw, 0}), {2, 1.8f});
    Models::AddFlatModel(object, Models::DoorMat(), {0, 0, -0.45f});
    for (const float side : {-1, 1})
        Models::AddModel(object, Models::DoorPost(setting), {side * (DoorwayWidth / 2 + 0.1f), 0, 0});
    auto& door = object.Add<DoorController>();
    door.panels = {AddLeaf(object, -1), AddLeaf(object, 1)};
    door.innerPoint = object.AddChild("Inside", {0, 0, 1});
    door.outPoint = object.AddChild("Outside", {0, 0, -1});
    door.openSpeed = 0.2f;
    door.openEase = Ease::OutQuad;
    door.closeEase = Ease::OutBack;
    return door;
}

void AddRoom(SceneObject& parent, Rect plot, float doorZ, Models::Room room, Setting setting,
             WestSide westSide) {
    const float west = plot.x, south = plot.y, east = plot.Max().x, north = plot.Max().y;
    Models::AddFlatModel(parent, Models::Floor(plot.Size(), room), AtHeight(plot.Center()));
    AddBackWall(parent, west, east, north, setting);
    AddWall(parent, {west, south}, {east, south}, WallKind::Low, setting);
    if (westSide == WestSide::Wall)
        AddWall(parent, {west, south}, {west, north}, WallKind::Side, setting);
    // The east wall comes in two pieces, with a gap of DoorwayWidth around `doorZ`. The door has
    // to be more than half that width from either corner, or a piece would run backwards past the
    // corner.
    AddWall(parent, {east, south}, {east, doorZ - DoorwayWidth / 2}, WallKind::Side, setting);
    AddWall(parent, {east, doorZ + DoorwayWidth / 2}, {east, north}, WallKind::Side, setting);
    // This yaw turns the door's outside, its -Z, to the east.
    AddDoor(parent, {east, 0, doorZ}, -90, setting);
    AddRoomSign(parent, plot.Center().x, north, room, setting);
}

Structure AddUpgradesRoom(SceneObject& parent, Rect plot, Setting setting) {
    constexpr float DoorZ = -0.5f;
    const Vec2 half = plot.Size() / 2.f;
    Structure structure(parent, "upgrades-room", setting, AtHeight(plot.Center()));
    // Measured from the centre: on a plot of 6 x 5 it is sold at x = 4.45, which is 1.45 outside
    // the east wall and level with the door.
    structure.SoldAt({half.x + 1.45f, 0, DoorZ}).Locked();

    // The same plot around the structure's centre, {-3, -2.5, 6, 5} for one of 6 x 5. The building
    // site and the finished room both use it, so they cover the same ground.
    const Rect floor{-half.x, -half.y, plot.width, plot.height};
    AddBuildingSite(structure.AreaOnlyAt(0), floor, Models::Room::Upgrades, setting);

    SceneObject& room = structure.Area();
    AddRoom(room, floor, DoorZ, Models::Room::Upgrades, setting);
    // The furniture is placed from the walls, so it keeps to them on a larger plot. The plant and
    // the tyres by the east wall stay 0.7 from its ends, at z = 1.8 and -1.8 on the smallest plot,
    // which leaves the way from the door free.
    AddProp(room, Models::UpgradesDesk(setting), {0, 0, half.y - 0.8f});
    AddProp(room, Models::ToolChest(), {1 - half.x, 0, half.y - 0.6f});
    AddProp(room, Models::PottedPlant(), {half.x - 0.8f, 0, half.y - 0.7f});
    AddProp(room, Models::Sofa(setting), {0.65f - half.x, 0, -0.1f}, -90);
    AddProp(room, Models::WaterCooler(), {0.6f - half.x, 0, 1.2f - half.y});
    AddProp(room, Models::Trophy(), {half.x - 1.6f, 0, half.y - 0.7f});
    AddProp(room, Models::TyreStack(), {half.x - 0.9f, 0, 0.7f - half.y});
    Models::AddFlatModel(room, Models::Rug({3.2f, 3.2f}, Models::Palette::Purple.Lighter(0.2f)),
                         {0, 0, half.y - 2.3f});
    // Stands in the middle of the rug, so the two positions belong together. The zone controller
    // goes on the object that AddInteractionPoint returns, as that is the one with the trigger.
    AddInteractionPoint(room, {0, 0, half.y - 2.3f})
        .GetObject()
        .Add<Root::UnitsUpgrades::PlayerUpgradesZoneController>();
    return structure;
}

} // namespace Content::Templates
