#include "Content/Templates/Diner.h"

#include "Content/Models/Diner.h"
#include "Content/Models/Furniture.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Street.h"
#include "Content/Templates/BuildingSite.h"
#include "Content/Templates/CafeTable.h"
#include "Content/Templates/People.h"
#include "Content/Templates/Production.h"
#include "Content/Templates/Rooms.h"
#include "Content/Templates/Till.h"
#include "Engine/Navigation/Footprint.h"
#include "Root/Cafe/CafeCashierController.h"

namespace Content::Templates {

using namespace Root::Cafe;
using Models::WallKind;
using Root::KitchenProduction::KitchenController;

namespace {

// Places are from the middle of the floor. From north to south: the grills and the drive-through counter, a
// band that is kept free for the kitchen's buy points, the counters that face the dining room, two rows of
// tables.
constexpr float East = Diner::Width / 2;
constexpr float North = Diner::Depth / 2;
constexpr float GrillsZ = 8.1f;
constexpr float BuyPointsZ = 5.1f;
/// The grills' own buy points lie at the south of the band, clear of where hot dogs are taken off them.
constexpr float GrillBuyPointsZ = 4.8f;
constexpr float CountersZ = 1.6f;
constexpr float DoorZ = -5.6f;
constexpr float AisleZ = -3.9f;
constexpr float TableRowOffset = 2.1f;
constexpr float HatchX = 2.6f;
constexpr float HalfHatch = 1.65f;
const Rect WingPlot{-East - 9, -North, 9, North + CountersZ};
/// The first worker is hired before the way from the grills to the drive-through leads across that post. The
/// kitchen's band has no room left for the third one's buy point clear of the grills' and the boxing table's,
/// which may be on offer at the same time: they are hired outside, on the pavement north of the door.
const WorkerPlaces WorkerPosts[] = {{{-0.3f, 0, 7.5f}, {-0.3f, 0, 7.5f}},
                                    {{-5.2f, 0, 2.8f}, {-5.2f, 0, 2.8f}},
                                    {{-3.6f, 0, 2.9f}, {East + 1.45f, 0, -2.5f}}};

/// The band lies between the counters' stands and the grills, with room for little more than the plates.
constexpr BuyReach KitchenReach{0.1f};

/// A station of the kitchen, which is sold and upgraded in the free band.
Structure KitchenStructure(SceneObject& room, const char* id, Vec2 place, float buyPointX, Setting setting,
                           float buyPointZ = BuyPointsZ, BuyReach reach = KitchenReach) {
    Structure structure(room, id, setting, {place.x, 0, place.y});
    const Vec3 buyPoint{buyPointX - place.x, 0, buyPointZ - place.y};
    return structure.SoldAt(buyPoint, reach).UpgradedAt(buyPoint, reach);
}

/// The north wall is no higher than the sides, so that the cars behind it show.
void AddShell(SceneObject& room, Setting setting) {
    const float kitchenDepth = North - CountersZ;
    Models::AddFlatModel(room, Models::Floor({Diner::Width, kitchenDepth}, Models::Room::Kitchen),
                         {0, 0, North - kitchenDepth / 2});
    Models::AddFlatModel(room, Models::Floor({Diner::Width, Diner::Depth - kitchenDepth}, Models::Room::Cafe),
                         {0, 0, -kitchenDepth / 2});
    AddWall(room, {-East, -North}, {East, -North}, WallKind::Low, setting);
    AddWall(room, {East, -North}, {East, DoorZ - DoorwayWidth / 2}, WallKind::Side, setting);
    AddDoor(room, {East, 0, DoorZ}, -90, setting);
    AddWall(room, {East, DoorZ + DoorwayWidth / 2}, {East, North}, WallKind::Side, setting);
    AddWall(room, {HatchX + HalfHatch, North}, {East, North}, WallKind::Side, setting);
    AddWall(room, {-East, North}, {HatchX - HalfHatch, North}, WallKind::Side, setting);
    AddWall(room, {-East, CountersZ}, {-East, North}, WallKind::Side, setting);
    AddWall(room, {-East, CountersZ}, {-2.7f, CountersZ}, WallKind::Low, setting);
}

void Furnish(SceneObject& room, Setting setting) {
    AddProp(room, Models::PottedPlant(), {East - 0.8f, 0, 0.9f - North});
    AddProp(room, Models::GumballMachine(), {East - 0.7f, 0, DoorZ + 2.2f});
    AddProp(room, Models::Sofa(setting), {East - 0.65f, 0, -1.5f}, 90);
    AddProp(room, Models::Jukebox(), {-3.6f, 0, CountersZ - 0.6f});
    AddProp(room, Models::KitchenShelf(), {-0.15f, 0, North - 0.3f});
    AddProp(room, Models::KitchenShelf(), {-5.2f, 0, CountersZ - 0.4f});
    AddProp(room, Models::Planter(setting), {-2.3f, 0, 0.6f - North});
    Models::AddFlatModel(room, Models::Rug({1.4f, 4.8f}, Models::Palette::Teal.Lighter(0.3f)),
                         {3.8f, 0, CountersZ - 3});
    Models::AddFlatModel(room, Models::Rug({5, 1.3f}, Models::Palette::Slate.Darker(0.2f)),
                         {-3.75f, 0, GrillsZ - 1.25f});
}

void AddKitchen(SceneObject& room, KitchenController& kitchen, Setting setting) {
    // The second grill is sold a little west of its middle, clear of the cook's mark at the boxing table, and
    // the first one further west, so that a body standing in the one, which swells, is clear of the other.
    // The cook's mark leaves the second one's trigger no reach beyond its plate.
    struct GrillPlace {
        const char* id;
        float x, buyPointX;
        BuyReach reach;
    };
    for (const auto& [id, x, buyPointX, reach] :
         {GrillPlace{"grill-1", -5, -5.4f, KitchenReach}, {"grill-2", -2.5f, -2.75f, BuyReach::PlateOnly}}) {
        Structure grill =
            KitchenStructure(room, id, {x, GrillsZ}, buyPointX, setting, GrillBuyPointsZ, reach);
        WrapUntilBought(grill);
        kitchen.grills.emplace_back(AddGrill(grill));
    }
    Structure boxing = KitchenStructure(room, "boxing-table", {-0.8f, CountersZ}, 0, setting);
    WrapUntilBought(boxing);
    kitchen.boxingTableController = AddBoxingTable(boxing);
    kitchen.hotDogsTargets.push_back(kitchen.boxingTableController->hotDogsProducer);

    Structure hatch = KitchenStructure(room, "delivery-table", {HatchX, North}, 2.5f, setting);
    AddWall(hatch.AreaOnlyAt(0), {-HalfHatch, 0}, {HalfHatch, 0}, WallKind::Side, setting);
    kitchen.deliveryTableController = AddDeliveryTable(hatch, setting);
}

/// Two on each side of the aisle, from which they are sold.
void AddFourTables(SceneObject& room, int firstNumber, Vec3 middle, CafeZoneController& zone,
                   Setting setting) {
    for (int i = 0; i < 4; ++i) {
        const Vec3 place{i % 2 == 0 ? 2.05f : -2.05f, 0, i < 2 ? TableRowOffset : -TableRowOffset};
        Structure table(room, fmt::format("cafe-table-{}", firstNumber + i), setting, middle + place);
        Models::AddFlatModel(table.Object(),
                             Models::Rug({2.3f, 2.3f}, Models::Palette::Yellow.Lighter(0.4f)));
        // Those north of the aisle are sold from it. Those south of it are sold from beyond them: in the
        // aisle, a buy point would take in where the northern tables are cleared.
        if (i < 2)
            table.SoldAt({0, 0, -place.z});
        else
            table.SoldAt({0, 0, -1.85f});
        AddCafeTable(table, zone, setting);
    }
}

/// Takes the place of the dining room's west wall.
void AddExtension(SceneObject& room, CafeZoneController& zone, Setting setting) {
    const Vec2 half = WingPlot.Size() / 2.f;
    const Vec3 middle = AtHeight(WingPlot.Center());
    const Vec3 aisle{0, 0, AisleZ - middle.z};
    Structure structure(room, "cafe-area-2", setting, middle);
    // In the dining room, between the door and the till's line: its aisle has no room for a buy point clear
    // of where the tables beside it are cleared. Far enough north of the bin that a body in the bin's trigger
    // is clear of the buy point's, which reaches south of its plate.
    structure.SoldAt(Vec3{2.9f, 0, -4.05f} - middle);
    SceneObject& unbuilt = structure.AreaOnlyAt(0);
    AddWall(unbuilt, {half.x, -half.y}, half, WallKind::Side, setting);
    AddBuildingSite(unbuilt.AddChild("Plot", -middle), WingPlot, Models::Room::Cafe, setting);

    SceneObject& wing = structure.Area();
    Models::AddFlatModel(wing, Models::Floor(2.f * half, Models::Room::Cafe));
    AddBackWall(wing, -half.x, half.x, half.y, setting);
    AddWall(wing, -half, {half.x, -half.y}, WallKind::Low, setting);
    AddWall(wing, -half, {-half.x, half.y}, WallKind::Side, setting);
    AddRoomSign(wing, 0, half.y, Models::Room::Cafe, setting);
    AddProp(wing, Models::DrinksCooler(setting), {-2.8f, 0, half.y - 0.65f});
    AddProp(wing, Models::PottedPlant(), {3.2f, 0, half.y - 0.7f});
    AddFourTables(wing, 5, aisle, zone, setting);
}

} // namespace

Diner AddDiner(SceneObject& parent, Vec2 southEast, Setting setting) {
    Structure structure(parent, "cafe-area", setting, {southEast.x - East, 0, southEast.y + North});
    structure.SoldAt({East + 1.45f, 0, DoorZ}).Locked("gas-tank-1");
    SceneObject& unbuilt = structure.AreaOnlyAt(0);
    for (const Rect& plot : {Rect{-East, -North, Diner::Width, Diner::Depth}, WingPlot})
        AddBuildingSite(unbuilt, plot, Models::Room::Cafe, setting);

    SceneObject& room = structure.Area();
    AddShell(room, setting);
    Furnish(room, setting);

    auto& zone = structure.Object().Add<CafeZoneController>();
    Structure till = KitchenStructure(room, "cafe-cashier", {4.4f, CountersZ}, 5, setting);
    zone.cashierController = AddTill<CafeCashierController>(till, setting);
    zone.trashes = {AddBin(room, {2.6f, 0, 1.2f - North})};
    AddFourTables(room, 1, {-2.3f, 0, AisleZ}, zone, setting);
    AddExtension(room, zone, setting);

    auto& kitchen = structure.Object().Add<KitchenController>();
    kitchen.hotDogsTargets = {zone.cashierController->hotDogsProducer};
    AddKitchen(room, kitchen, setting);

    auto& workers = structure.Object().Add<CafeWorkersController>();
    workers.kitchenController = kitchen;
    workers.cafeZoneController = zone;
    for (int number = 1; const WorkerPlaces& post : WorkerPosts)
        AddWorker(room, fmt::format("cafe-worker-{}", number++), post, Models::Person::CafeWorker, workers,
                  setting);
    return {zone, kitchen, workers};
}

} // namespace Content::Templates
