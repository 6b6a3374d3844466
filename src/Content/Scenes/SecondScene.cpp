/*
 * Assembles the second map from its plan. AddMapScene comes first, since the later steps attach to
 * the player, navigation graph, pump manager, cars and parking that it returns. The toilets and
 * the diner follow, and their zones are then wired to the workers and the customers.
 */
#include "Content/Scenes/SecondScene.h"

#include "Content/Models/Paving.h"
#include "Content/Models/Placing.h"
#include "Content/Scenes/Lanes.h"
#include "Content/Scenes/MapScene.h"
#include "Content/Scenes/SecondPlan.h"
#include "Content/Scenes/SecondScenery.h"
#include "Content/Templates/AdOffers.h"
#include "Content/Templates/People.h"
#include "Content/Templates/Rooms.h"
#include "Content/Templates/Toilets.h"
#include "Root/Production/CustomerLogic/CustomersManagementController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"

namespace Content {

using namespace Templates;

namespace {

// Adds the drive-through as one lane, whose points run in driving order: south on the road, west
// along LoopRow, south at LoopWest, east along CounterRow and south on the road again. Its ends
// reach one turn radius (3.5) past the two rows, to leave room for the corners. The tarmac is made
// from the same track, so the drawn lane follows the driven one.
void AddDriveThroughLane(SceneObject& root, NavigationGraph& navigation) {
    using namespace Models::Paving;
    using namespace SecondPlan;
    constexpr float Road = SitePlan::RoadX;
    constexpr float Turn = SitePlan::TurnRadius;
    const Lane& loop = navigation.lanes.emplace_back(LaneThrough({{Road, LoopRow + Turn},
                                                                  {Road, LoopRow},
                                                                  {LoopWest, LoopRow},
                                                                  {LoopWest, CounterRow},
                                                                  {Road, CounterRow},
                                                                  {Road, CounterRow - Turn}}));
    Shape surface = Tarmac(loop.track, SitePlan::LaneWidth);
    // The arrows on LoopRow point west (-90), those on CounterRow back east (90).
    for (const float x : {-24.7f, -10.f, -1.f})
        surface += Shape{Arrow({x, LoopRow}, -90), Arrow({x, CounterRow}, 90)};
    Models::AddFlatModel(root, surface.ToMesh());
}

} // namespace

void BuildSecondScene(SceneObject& root) {
    const SitePlan plan = SecondPlan::Site();
    const MapScene map =
        AddMapScene(root, plan, Root::UnitsUpgrades::UnitsUpgradesManager::SecondMapPlayerId);
    AddSecondScenery(root, plan);
    AddDriveThroughLane(root, map.navigation);
    AddFuelWorkers(root, SecondPlan::GasWorkerPosts, map.pumpManager, plan.setting);
    AddUpgradesRoom(root, SecondPlan::UpgradesRoomPlot, plan.setting);
    AddAdOffers(root, map.player, SecondPlan::AdIslandPlaces, plan.setting);

    const Toilets toilets = AddToilets(root, SecondPlan::ToiletsSouthEast, plan.setting, Extension::Without);
    const Diner diner = AddDiner(root, SecondPlan::DinerSouthEast, plan.setting);
    // The diner's workers need the toilets' zone, so both buildings must exist by now.
    diner.workers.toiletController = toilets.zone;
    map.cars.deliveryTableController = diner.kitchen.deliveryTableController;

    auto& customers =
        root.AddChild("Customers").Add<Root::Production::CustomerLogic::CustomersManagementController>();
    customers.customerTemplate = Customer();
    customers.customerZones = {diner.zone, toilets.zone};
    map.parking.customersManagementController = customers;
}

} // namespace Content
