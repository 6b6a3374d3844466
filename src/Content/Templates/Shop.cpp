#include "Content/Templates/Shop.h"

#include "Content/Models/Furniture.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Shop.h"
#include "Content/Templates/BuildingSite.h"
#include "Content/Templates/Items.h"
#include "Content/Templates/People.h"
#include "Content/Templates/Production.h"
#include "Content/Templates/Rooms.h"
#include "Content/Templates/Till.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/ShopProduction/Store/StoreCashierController.h"

namespace Content::Templates {

using namespace Root::ShopProduction::Store;
using Root::Production::WarehouseManufacturerController;

namespace {

// Places are from the middle of the floor. An aisle runs from the door past the shelves.
constexpr float Half = Shop::Size / 2;
constexpr float AisleZ = 2.6f;
/// Against the east wall, so that the line, which reaches the south one when full, shuts nobody in.
const Vec3 TillPlace{Half - Models::WallThickness / 2 - 1.4f, 0, -0.7f};
/// In the corner beside the door, so that whoever walks at the boxes from outside comes in by the door. Its
/// pallet lies north of the doorway, in line with the end of the wall, so that whoever comes in along the
/// wall meets no corner of it.
const Vec3 WarehousePlace{4.3f, 0, 5.35f};
/// Far enough south of the first shelf that whoever stocks it does not stand on the buy point too.
const Vec3 WorkerPost{-1.6f, 0, 1.55f};
const Vec3 TablePlaces[] = {{-0.5f, 0, 5}, {-4.4f, 0, -0.8f}, {-0.4f, 0, -0.8f}, {-4.35f, 0, 5}};

ProductTableController& AddTable(SceneObject& room, int index, Setting setting) {
    Structure structure(room, fmt::format("shop-table-{}", index + 1), setting, TablePlaces[index]);
    SceneObject& shelf = AddProp(structure.SoldAt({0, 0, -2}).Area(), Models::ShopShelf(index), {});
    WrapUntilBought(structure);

    // Workers walk to the controller, so it lies on the floor in front of the shelf.
    auto& table = AddTrigger(shelf.AddChild("Table", {0, 0, -1.2f}), {2.2f, 1}).Add<ProductTableController>();
    table.storeType = Root::ItemTypes::Product;
    for (int variant = 0; variant < 3; ++variant)
        table.transformModels.push_back(Items::Goods((2 * index + variant) % Models::GoodsCount));
    // Those who wait for goods stand far enough out that whoever stocks the shelf, before it, can walk away
    // between them and the shelf.
    for (int bay = 0; bay < 2; ++bay) {
        const auto place = [&](int row) { return Models::ShelfPlacePoint(bay, row); };
        table.slots.push_back({.producer = AddItemPlaces(shelf, {place(0), place(1), place(2)}, {}),
                               .pickupPoint = shelf.AddChild("Pickup", {place(0).x, 0, -1.75f})});
    }
    return table;
}

WarehouseManufacturerController& AddWarehouse(SceneObject& room, Setting setting) {
    // Against the east wall, so that no nook is left between them.
    const Vec3 pallet{0.8f, 0, -1.04f};
    Structure structure(room, "shop-warehouse", setting, WarehousePlace);
    // Sold to the south-west of where it stands, off the cashier's mark and the tray behind the till, and
    // off the front of the first shelf.
    SceneObject& area = structure.SoldAt({-3.0f, 0, -3.8f}).Area();
    WrapUntilBought(structure);
    AddProp(area, Models::WarehouseRack(), {});
    AddProp(area, Models::Pallet(), pallet);

    SceneObject& front = AddTrigger(area.AddChild("Warehouse", pallet + Vec3(0, 0, -1.3f)), {1.8f, 1.3f});
    AddHandOverMark(front);
    auto& warehouse = front.Add<WarehouseManufacturerController>();
    warehouse.productType = Root::ItemTypes::Product;
    warehouse.producer = AddItemGrid(area, pallet + Models::PalletTopPoint, Items::ProductBox(),
                                     Models::ProductBoxSize, {2, 2}, 8);
    return warehouse;
}

StoreCashierController& AddCashier(SceneObject& room, Setting setting) {
    Structure structure(room, "shop-cashier", setting, TillPlace);
    // Sold far enough north of the till that the trigger, which reaches south of the plate, leaves a body's
    // breadth before the counter.
    structure.SoldAt({-0.6f, 0, 2.65f}).UpgradedAt({-1.95f, 0, -2.9f});
    return AddTill<StoreCashierController>(structure, setting, TillLine::AtRightEnd);
}

void Furnish(SceneObject& room, Setting setting) {
    AddProp(room, Models::DrinksCooler(setting), {1.95f, 0, Half - 0.65f});
    AddProp(room, Models::PottedPlant(), {3.2f, 0, 0.8f - Half});
    AddProp(room, Models::Freezer(), {-2.3f, 0, 0.95f - Half});
    AddProp(room, Models::FruitStand(), {1.6f, 0, 0.65f - Half});
    AddProp(room, Models::Trolley(), {-0.55f, 0, 0.95f - Half}, 20);
    Models::AddFlatModel(room, Models::Rug({7, 1.5f}, Models::Palette::Teal.Lighter(0.35f)),
                         {0.9f, 0, AisleZ - 0.1f});
    Models::AddFlatModel(room, Models::Rug({1, 4.2f}, Models::Palette::Coral.Lighter(0.3f)),
                         TillPlace + Vec3(1.4f - 0.5f, 0, -2.7f));
}

} // namespace

Shop AddShop(SceneObject& parent, Vec2 southEast, Setting setting) {
    Structure structure(parent, "shop-area", setting, {southEast.x - Half, 0, southEast.y + Half});
    structure.SoldAt({Half + 1.45f, 0, AisleZ}).Locked("toilet-worker-1");
    const Rect floor{-Half, -Half, Shop::Size, Shop::Size};
    AddBuildingSite(structure.AreaOnlyAt(0), floor, Models::Room::Shop, setting);
    SceneObject& room = structure.Area();
    AddRoom(room, floor, AisleZ, Models::Room::Shop, setting);
    Furnish(room, setting);

    auto& zone = structure.Object().Add<ShopController>();
    zone.storeCashierController = AddCashier(room, setting);
    zone.shopEntryPoint = structure.Object().AddChild("Entry", {Half + 1.4f, 0, AisleZ});

    auto& workers = structure.Object().Add<ShopWorkersController>();
    workers.productsWarehouse = AddWarehouse(room, setting);
    workers.trashes = {AddBin(room, {1.3f - Half, 0, 1.3f - Half})};
    for (int index = 0; index < std::ssize(TablePlaces); ++index)
        workers.tables.emplace_back(AddTable(room, index, setting));
    AddWorker(room, "shop-worker-1", WorkerPost, Models::Person::ShopWorker, workers, setting);
    return {zone, workers};
}

} // namespace Content::Templates
