#pragma once

#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::KitchenProduction {
class DeliveryTableController;
}

namespace Root::Car {

/// Brings cars to the stations that have room, and sends each on when it has finished at one.
class CarManagementController : public TarvexSdk::SceneSingleton<CarManagementController> {
public:
    using CustomerCarTask = Npc::CustomerCar::Tasks::CustomerCarTask;

    float carGenerationInterval = 10;
    /// For the tutorials' cars, and for the scene's first fuel car.
    Ref<SceneObject> trainGenerationPoint;
    Ref<SceneObject> fuelGenerationPoint;
    Ref<SceneObject> parkingGenerationPoint;
    Ref<SceneObject> deliveryGenerationPoint;
    Ref<SceneObject> exitPoint;
    /// Both are needed, also on a map whose drive-through is never active.
    Ref<Parking::ParkingController> parkingController;
    Ref<KitchenProduction::DeliveryTableController> deliveryTableController;
    Template carTemplate;

    void ChangeActive(bool isActive) { _isActive = isActive; }
    void GenerateCar(const std::shared_ptr<CustomerCarTask>& task, const SceneObject& generationPoint);
    /// A car that wants a little of that fuel. None when no pump is free.
    std::shared_ptr<Npc::CustomerCar::Tasks::CarFuelTask>
    GenerateFuelTrainTask(GasProduction::CarFuelType fuelType);
    /// A car with two passengers. Throws `InvalidOperationError` when no parking line is free.
    std::shared_ptr<Npc::CustomerCar::Tasks::CarParkingTask> GenerateToiletTrainTask();
    /// Queues what the car does after that task.
    void GetNextTask(const CustomerCarTask& task);

private:
    enum class CarKind { Pickup = 1, Parking, Fuel };

    void Update() override;
    void DrawMarks(Marks& marks) const override;

    void InitNewCar();
    std::vector<CarKind> KindsWithRoom() const;
    std::shared_ptr<CustomerCarTask> BookAfter(const CustomerCarTask& task);

    Timer _timeLeft;
    bool _isActive = true;
    bool _isFirstCar = true;
};

} // namespace Root::Car
