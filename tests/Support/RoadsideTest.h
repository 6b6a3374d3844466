/*
 * Offers two ways to open a lot: Open assembles a bare forecourt and wires in the managers that
 * buildings would bring, while OpenFinished runs a map's own scene builder. Both make their
 * purchases before the scene is built and then run two frames. Cars and CarManager go through the
 * manager's instance, so they work after either.
 */
#pragma once

#include "Content/Scenes/DesignPlan.h"
#include "Content/Scenes/DesignScene.h"
#include "Content/Scenes/MapScene.h"
#include "Content/Scenes/SecondPlan.h"
#include "Content/Scenes/SecondScene.h"
#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Production/CustomerLogic/CustomersManagementController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Support/ProgressionTest.h"
#include "Support/SdkSupport.h"

/// A map's lot with its traffic.
class RoadsideTest : public ProgressionTest {
protected:
    using Car = Root::Npc::CustomerCar::CustomerCarController;

    /// The first map's forecourt as it is when that level begins, with no buildings, workers or tutorials.
    void Open(int level) {
        Support::StartSdk();
        StartOn();
        BuyUpToLevel(level);
        Root::Camera::CameraScheduler::ClearView();
        Scenes::Build([&] {
            map.emplace(Content::AddMapScene(Scenes::Root(), plan,
                                             Root::UnitsUpgrades::UnitsUpgradesManager::FirstMapPlayerId));
            // The forecourt is built here without buildings, so the parking is handed a customers
            // manager made just for it.
            map->parking.customersManagementController =
                Spawn().Add<Root::Production::CustomerLogic::CustomersManagementController>();
            map->cars.deliveryTableController =
                Spawn().SetActive(false).Add<Root::KitchenProduction::DeliveryTableController>();
        });
        Frame(2);
    }

    /// A map's whole scene, with everything bought.
    void OpenFinished(std::string_view mapId) {
        // Any id other than the first map's is treated as the second map, in the level, the plan
        // and the scene below.
        const bool isFirst = mapId == FirstMapId;
        Support::StartSdk();
        StartOn(mapId);
        BuyUpToLevel(isFirst ? 8 : 9);
        // The scene builder is not given this plan; it is set so that the member matches the map
        // that was opened.
        plan = isFirst ? Content::DesignPlan::Site() : Content::SecondPlan::Site();
        Scenes::Build(
            [&] { (isFirst ? Content::BuildDesignScene : Content::BuildSecondScene)(Scenes::Root()); });
        Frame(2);
    }

    static Root::Car::CarManagementController& CarManager() {
        return Root::Car::CarManagementController::Instance();
    }

    /// The oldest first.
    static std::vector<Car*> Cars() {
        std::vector<Car*> cars;
        // Children that carry no car controller are skipped.
        for (const SceneObject* child : CarManager().GetObject().Children())
            if (Car* car = child->Find<Car>())
                cars.push_back(car);
        return cars;
    }

    template <class Task>
    static Task* TaskOf(const Car& car) {
        return dynamic_cast<Task*>(car.CurrentTask().get());
    }

    Content::SitePlan plan = Content::DesignPlan::Site();
    // Filled by Open only. After OpenFinished it is still empty and must not be dereferenced.
    std::optional<Content::MapScene> map;
};
