#include "Content/Scenes/DesignScene.h"

#include "Content/Scenes/DesignPlan.h"
#include "Content/Scenes/DesignScenery.h"
#include "Content/Scenes/MapScene.h"
#include "Content/Templates/Rooms.h"
#include "Content/Templates/Tutorials.h"
#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/Production/CustomerLogic/CustomersManagementController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"

namespace Content {

void BuildDesignScene(SceneObject& root) {
    const SitePlan plan = DesignPlan::Site();
    const MapScene map = AddMapScene(root, plan, Root::UnitsUpgrades::UnitsUpgradesManager::FirstMapPlayerId);
    AddDesignScenery(root, plan);
    Templates::AddUpgradesRoom(root, DesignPlan::UpgradesRoomPlot, plan.setting);

    map.parking.customersManagementController =
        root.AddChild("Customers").Add<Root::Production::CustomerLogic::CustomersManagementController>();
    // This map has no drive-through, so its table never has room for a car.
    map.cars.deliveryTableController = root.AddChild("DeliveryTable")
                                           .SetActive(false)
                                           .Add<Root::KitchenProduction::DeliveryTableController>();

    Templates::AddMovementTutorial(root, map.player, map.screens.movingTrainPopUp);
    Templates::AddFuelTutorial(root, map.pumps.front(), map.tank);
}

} // namespace Content
