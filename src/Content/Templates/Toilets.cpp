#include "Content/Templates/Toilets.h"

#include "Content/Models/Furniture.h"
#include "Content/Models/Items.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Toilets.h"
#include "Content/Templates/BuildingSite.h"
#include "Content/Templates/Production.h"
#include "Content/Templates/Rooms.h"
#include "Content/Templates/ToiletStall.h"
#include "Root/ToiletProduction/ToiletQueueController.h"

namespace Content::Templates {

using namespace Root::ToiletProduction;
using Models::WallKind;

namespace {

// The bands of the floor, from the back wall to the front one.
constexpr float North = Toilets::Depth / 2;
constexpr float StallsZ = North - 1.3f;
constexpr float DoorZ = -0.1f;
constexpr float QueueZ = -1;
constexpr float MoneyZ = -2.5f;
constexpr float East = Toilets::Width / 2;
/// Outside the door, on either side of the way in: north of it the extension is sold, south of it the worker
/// is hired. The floor inside has no room for a buy point clear of the stalls' doorsteps, where rubbish is
/// picked up. Further out than the toilets are sold, so that one who misses the doorway and stands against
/// the wall beside it is in neither, even after crossing one on the way there.
constexpr float OutsideX = East + 1.85f;
constexpr float BesideDoor = 1.7f;
/// A buy point's trigger reaches further to the south, so the one north of the way in stands further off, to
/// leave the doorway's northern half clear. An ad island lies north of it, so it stands no further off than
/// that, and its trigger reaches a little less far.
constexpr float NorthOfDoor = BesideDoor + 0.55f;
constexpr BuyReach NorthOfDoorReach{0.65f};

struct StallRow {
    const char* structureId;
    /// Of the row's middle.
    float x;
    int count;
    float moneyX;
    /// Of where the row is sold, from its middle.
    float buyPointX = 0;
};

/// Returns what the structure opens.
SceneObject& AddStalls(SceneObject& room, const StallRow& row, ToiletController& zone, Setting setting) {
    Structure structure(room, row.structureId, setting, {row.x, 0, StallsZ});
    // The bin stands a step south of where the stalls are sold, which leaves their trigger little reach.
    SceneObject& area = structure.SoldAt({row.buyPointX, 0, -2.45f}, BuyReach{0.2f}).Area();
    WrapUntilBought(structure);
    auto& pile = AddMoneyPile(area, {row.moneyX - row.x, 0, MoneyZ - StallsZ}, row.structureId, setting);
    for (int i = 0; i < row.count; ++i)
        AddToiletStall(area, {(float(row.count - 1) / 2 - float(i)) * Models::StallSize.x, 0, 0}, zone, pile);
    return area;
}

/// It comes with the first stalls, so that nobody queues for none.
void AddQueue(SceneObject& firstStalls, const SceneObject& room, ToiletController& zone) {
    auto& queue = firstStalls.AddChild("Queue").Add<ToiletQueueController>();
    queue.toiletController = zone;
    queue.drawPoint = true;
    for (int place = 0; place < queue.maxQueue; ++place)
        queue.positions.emplace_back(
            queue.GetObject()
                .AddChild("Place", {}, {0, place == 0 ? 0 : -90, 0})
                .SetPosition(room.ToWorld({-1.8f + 0.9f * float(place), 0, QueueZ})));
    zone.toiletQueue = queue;
}

void AddExtensionSite(SceneObject& parent, float east, Setting setting) {
    AddBuildingSite(parent, {east - Toilets::ExtensionWidth, -North, Toilets::ExtensionWidth, Toilets::Depth},
                    Models::Room::Toilets, setting);
}

/// Takes the place of the room's west wall.
void AddExtension(SceneObject& room, ToiletController& zone, Setting setting) {
    constexpr float Half = Toilets::ExtensionWidth / 2;
    Structure structure(room, "toilet-area-2", setting, {-East - Half, 0, 0});
    structure.SoldAt({Half + East + OutsideX, 0, DoorZ + NorthOfDoor}, NorthOfDoorReach);
    SceneObject& unbuilt = structure.AreaOnlyAt(0);
    AddWall(unbuilt, {Half, -North}, {Half, North}, WallKind::Side, setting);
    AddExtensionSite(unbuilt, Half, setting);

    SceneObject& wing = structure.Area();
    Models::AddFlatModel(wing, Models::Floor({2 * Half, Toilets::Depth}, Models::Room::Toilets));
    AddBackWall(wing, -Half, Half, North, setting);
    AddWall(wing, {-Half, -North}, {Half, -North}, WallKind::Low, setting);
    AddWall(wing, {-Half, -North}, {-Half, North}, WallKind::Side, setting);
    for (const float z : {-1.4f, -2.6f})
        AddProp(wing, Models::Sink(), {0.45f - Half, 0, z}, -90);
    Models::AddFlatModel(wing, Models::Rug({1.1f, 2.4f}, Models::Palette::Sky.Lighter(0.3f)),
                         {1.4f - Half, 0, -2});

    // Sold a little west of the stall, clear of the doorsteps of the stalls east of the wing.
    AddStalls(wing, {"toilet-room-3", 1.95f, 1, 2, -0.15f}, zone, setting);
    AddStalls(wing, {"toilet-room-4", -0.75f, 2, 0}, zone, setting);
}

} // namespace

Toilets AddToilets(SceneObject& parent, Vec2 southEast, Setting setting, Extension extension) {
    Structure structure(parent, "toilet-area", setting, {southEast.x - East, 0, southEast.y + North});
    structure.SoldAt({East + 1.45f, 0, DoorZ}).Locked();
    auto& zone = structure.Object().Add<ToiletController>();

    const Rect floor{-East, -North, Toilets::Width, Toilets::Depth};
    SceneObject& unbuilt = structure.AreaOnlyAt(0);
    AddBuildingSite(unbuilt, floor, Models::Room::Toilets, setting);

    SceneObject& room = structure.Area();
    Models::AddFlatModel(room, Models::Rug({5.2f, 1.1f}, Models::Palette::Sky.Lighter(0.3f)),
                         {-0.1f, 0, QueueZ});
    AddRoom(room, floor, DoorZ, Models::Room::Toilets, setting,
            extension == Extension::With ? WestSide::Open : WestSide::Wall);
    zone.trashes = {AddBin(room, {East - 1.2f, 0, -2.8f})};
    AddProp(room, Models::MopBucket(), {1.5f, 0, 0.55f - North});

    for (const Vec3& place : {Vec3{0, 0, 0}, {0.38f, 0, 0}, {0.19f, 0.3f, 0}})
        Models::AddModel(room, Models::ToiletPaper(), place + Vec3(0.5f - East, 0, 0.9f - North));
    SceneObject& first = AddStalls(room, {"toilet-room-1", 1.8f, 2, 0}, zone, setting);
    AddQueue(first, room, zone);
    AddStalls(room, {"toilet-room-2", -1.8f, 2, -2.2f}, zone, setting);
    if (extension == Extension::With) {
        AddExtensionSite(unbuilt, -East, setting);
        AddExtension(room, zone, setting);
    }

    // The arrow points at the doorsteps, where each dirty stall shows the mark at which it is cleaned.
    SceneObject& cleaningSpot = first.AddChild("CleaningSpot", StallDoorstep);
    zone.arrowTarget = cleaningSpot;
    const auto stalls = first.FindAllInChildren<ToiletStallController>();
    const WorkerPlaces workerPost{.waitsAt = {0, 0, 0.1f}, .hiredAt = {OutsideX, 0, DoorZ - BesideDoor}};
    return {zone, room, workerPost, cleaningSpot, {stalls.begin(), stalls.end()}};
}

} // namespace Content::Templates
