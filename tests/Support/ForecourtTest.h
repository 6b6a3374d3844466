/*
 * Furnishes the base fixture's scene with pumps and a hand-wired car manager. The base calls
 * Furnish while the scene is being built, so every reference is set before anything wakes. The
 * manager holds BuildCar as its template, and each car made from it gets a controller, a walker, a
 * trigger and a single model.
 */
#pragma once

#include "Content/Templates/FuelHole.h"
#include "Content/Templates/FuelStation.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Root/Car/CarManagementController.h"
#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Parking/ParkingController.h"
#include "Support/StationTest.h"

/// Adds a car manager that sends no cars by itself. Its cars are all alike, and drive straight from x = -20.
class ForecourtTest : public StationTest {
protected:
    void Furnish(SceneObject& root) override {
        pumps = Content::Templates::AddFuelManagers(root);
        cars = root.AddChild("Cars").Add<Root::Car::CarManagementController>();
        // One spawned point serves all three uses, so a car's start does not depend on why it
        // comes.
        cars->trainGenerationPoint = cars->fuelGenerationPoint = cars->parkingGenerationPoint =
            Spawn({-20, 0, 10});
        cars->exitPoint = Spawn({60, 0, 10});
        cars->parkingController = Spawn().Add<Root::Parking::ParkingController>();
        cars->deliveryTableController =
            Spawn().SetActive(false).Add<Root::KitchenProduction::DeliveryTableController>();
        cars->carTemplate = {"Car", BuildCar};
        cars->SetEnabled(false);
    }

    Ref<Root::GasProduction::GasPumpManagementController> pumps;
    Ref<Root::Car::CarManagementController> cars;

private:
    static void BuildCar(SceneObject& object) {
        auto& car = object.Add<Root::Npc::CustomerCar::CustomerCarController>();
        // From x = -20 to the exit at x = 60 is 80 units, so eight seconds at top speed.
        object.Add<WalkAgent>().maxSpeed = 10;
        object.Add<Collider>().SetTrigger(true);
        SceneObject& model = object.AddChild("Model");
        Content::Templates::AddFuelHole(model, car);
        car.carModels.push_back({model});
    }
};
