/*
 * Opens the first map's lot in a fixed order: SDK, progression, purchases, then the scene, which
 * is therefore built over a save that already holds them. The map's parts stay in an optional that
 * is empty until Open has run, and Cars reads from it.
 */
#pragma once

#include "Content/Scenes/DesignPlan.h"
#include "Content/Scenes/MapScene.h"
#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Production/CustomerLogic/CustomersManagementController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Support/ProgressionTest.h"
#include "Support/SdkSupport.h"

/// The first map's forecourt with its traffic, but with no buildings, workers or tutorials.
class LotTest : public ProgressionTest {
protected:
    using Car = Root::Npc::CustomerCar::CustomerCarController;

    /// Builds it with all that comes before the level bought.
    void Open(int level) {
        Support::StartSdk();
        StartOn();
        BuyUpToLevel(level);
        // StartOn cleared this before the purchases; clearing again drops whatever they have added
        // since.
        Root::Camera::CameraScheduler::ClearView();
        Scenes::Build([&] {
            map.emplace(Content::AddMapScene(Scenes::Root(), plan,
                                             Root::UnitsUpgrades::UnitsUpgradesManager::FirstMapPlayerId));
            map->parking.customersManagementController =
                Spawn().Add<Root::Production::CustomerLogic::CustomersManagementController>();
            // The object is made inactive before the controller is added, so the cars have a table
            // to refer to but not an active one.
            map->cars.deliveryTableController =
                Spawn().SetActive(false).Add<Root::KitchenProduction::DeliveryTableController>();
        });
        Frame(2);
    }

    /// The oldest first.
    std::vector<Car*> Cars() const {
        std::vector<Car*> cars;
        for (const SceneObject* child : map->cars.GetObject().Children())
            if (Car* car = child->Find<Car>())
                cars.push_back(car);
        return cars;
    }

    template <class Task>
    static Task* TaskOf(const Car& car) {
        // Null when the car has no task or one of another kind. The pointer owns nothing, so don't
        // keep it beyond the task's life.
        return dynamic_cast<Task*>(car.CurrentTask().get());
    }

    Content::SitePlan plan = Content::DesignPlan::Site();
    std::optional<Content::MapScene> map;
};
