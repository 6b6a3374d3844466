/*
 * Puts the first map together from templates and wires their controllers to each other. The site
 * plan comes first, and the map scene built from it supplies the player, pumps, tank and screens
 * that later steps need. Toilets and shop follow, then the customers who use both, and finally the
 * tutorials, which point at pieces of all of these.
 */
#include "Content/Scenes/DesignScene.h"

#include "Content/Scenes/DesignPlan.h"
#include "Content/Scenes/DesignScenery.h"
#include "Content/Scenes/MapScene.h"
#include "Content/Templates/AdOffers.h"
#include "Content/Templates/People.h"
#include "Content/Templates/Rooms.h"
#include "Content/Templates/Shop.h"
#include "Content/Templates/Toilets.h"
#include "Content/Templates/Tutorials.h"
#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/Production/BrenloTrashController.h"
#include "Root/Production/TrashController.h"
#include "Root/ShopProduction/Common/FirstMapCustomerManagementController.h"
#include "Root/ToiletProduction/ToiletWorkersController.h"
#include "Root/Train/ShopTrainController.h"
#include "Root/Train/ToiletTrainController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"

namespace Content {

using namespace Templates;
using Root::ShopProduction::Common::FirstMapCustomerManagementController;

namespace {

// The station sits on the same object as the toilets' zone and gets its toilet controller before
// the worker is attached to it.
void AddCleaner(const Toilets& toilets, Setting setting) {
    auto& station = toilets.zone.GetObject().Add<Root::ToiletProduction::ToiletWorkersController>();
    station.toiletController = toilets.zone;
    AddWorker(toilets.room, "toilet-worker-1", toilets.workerPost, Models::Person::CleaningWorker, station,
              setting);
}

FirstMapCustomerManagementController& AddCustomers(SceneObject& root, const Shop& shop,
                                                   const Toilets& toilets) {
    auto& customers = root.AddChild("Customers").Add<FirstMapCustomerManagementController>();
    customers.customerTemplate = Customer();
    customers.shopController = shop.zone;
    customers.toiletController = toilets.zone;
    return customers;
}

// Points the player at the first of the zone's trashes, so the toilets must have at least one.
void AddToiletTutorial(SceneObject& root, Root::Character::Player& player, const Toilets& toilets) {
    auto& tutorial = AddTutorial<Root::Train::ToiletTrainController>(root);
    tutorial.player = player;
    tutorial.trash = toilets.zone.trashes.front();
    tutorial.toiletStalls = toilets.firstStalls;
    tutorial.toiletRoom = toilets.cleaningSpot;
}

// Takes the first product table as its example, so the shop must have at least one.
void AddShopTutorial(SceneObject& root, Root::Character::Player& player, const Shop& shop,
                     FirstMapCustomerManagementController& customers) {
    auto& tutorial = AddTutorial<Root::Train::ShopTrainController>(root);
    tutorial.player = player;
    tutorial.shopController = shop.zone;
    tutorial.warehouseController = shop.workers.productsWarehouse;
    tutorial.productTableController = shop.workers.tables.front();
    tutorial.storeCashierController = shop.zone.storeCashierController;
    tutorial.customerManagementController = customers;
}

} // namespace

// The order follows the data: AddCustomers needs the shop and the toilets, and the parking and the
// shop tutorial need the customers. A step can move only if what it takes is already built.
void BuildDesignScene(SceneObject& root) {
    const SitePlan plan = DesignPlan::Site();
    const MapScene map = AddMapScene(root, plan, Root::UnitsUpgrades::UnitsUpgradesManager::FirstMapPlayerId);
    AddDesignScenery(root, plan);
    AddFuelWorkers(root, DesignPlan::GasWorkerPosts, map.pumpManager, plan.setting);
    AddUpgradesRoom(root, DesignPlan::UpgradesRoomPlot, plan.setting);
    AddAdOffers(root, map.player, DesignPlan::AdIslandPlaces, plan.setting);

    const Toilets toilets = AddToilets(root, DesignPlan::ToiletsSouthEast, plan.setting, Extension::With);
    AddCleaner(toilets, plan.setting);
    const Shop shop = AddShop(root, DesignPlan::ShopSouthEast, plan.setting);
    // Only the first of the shop's trashes gets this additional controller, on the object it
    // already has.
    shop.workers.trashes.front()->GetObject().Add<Root::Production::BrenloTrashController>();

    auto& customers = AddCustomers(root, shop, toilets);
    // The map is built before there are any customers, so its parking gets their manager here. The
    // map is const, but this member refers to a controller in the scene, which can still be
    // changed.
    map.parking.customersManagementController = customers;
    // This map has no drive-through, so its table never has room for a car.
    map.cars.deliveryTableController = root.AddChild("DeliveryTable")
                                           .SetActive(false)
                                           .Add<Root::KitchenProduction::DeliveryTableController>();

    // One tutorial each for walking, fuel, toilets and shop, added once everything they point at
    // exists.
    AddMovementTutorial(root, map.player, map.screens.movingTrainPopUp);
    AddFuelTutorial(root, map.pumps.front(), map.tank);
    AddToiletTutorial(root, map.player, toilets);
    AddShopTutorial(root, map.player, shop, customers);
}

} // namespace Content
