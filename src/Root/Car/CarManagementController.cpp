/*
 * Makes a car at intervals for a station with room, and chains its later stops. A place is booked
 * as a task before a car is made for it, so no car appears without somewhere to go. The two
 * tutorial methods use the same booking and GenerateCar, but set the task's details themselves.
 * When a task is done, GetNextTask books the following one and hands it to the same car.
 */
#include "Root/Car/CarManagementController.h"

#include "Engine/Scene/Marks.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarGoToExitTask.h"
#include "Root/Npc/CustomerCar/Tasks/CarPickupTask.h"
#include "Root/Parking/ParkingController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Car {

using namespace Npc::CustomerCar::Tasks;
using GasProduction::GasPumpManagementController;
using Npc::CustomerCar::CustomerCarController;
using TarvexSdk::Metrics::MetricsManager;

namespace {

constexpr float FirstCarInterval = 1;
constexpr float TrainFuelAmount = 3;
constexpr int TrainPassengerCount = 2;

std::shared_ptr<CarFuelTask> BookPump() {
    return GasPumpManagementController::Instance().TryGetFuelTask();
}

} // namespace

void CarManagementController::Update() {
    // The timer stands still while inactive, because the tick is then not reached. The short
    // interval lasts until the first fuel car is made, as only that clears _isFirstCar, so pickup
    // and parking cars before it come at the same pace.
    if (_isActive && _timeLeft.Tick(_isFirstCar ? FirstCarInterval : carGenerationInterval))
        InitNewCar();
}

void CarManagementController::InitNewCar() {
    const std::vector<CarKind> kinds = KindsWithRoom();
    // With no room anywhere this turn is skipped, and the next try comes after another interval.
    if (kinds.empty())
        return;
    switch (TarvexSdk::ListExtensions::RandomOrDefault(kinds)) {
    case CarKind::Pickup:
        // Room was only looked up so far. The booking itself can still return nothing, and then no
        // car is made in this turn.
        if (const auto task = deliveryTableController->TryGetPickupTask())
            GenerateCar(task, *deliveryGenerationPoint);
        break;
    case CarKind::Parking:
        if (const auto task = parkingController->TryGetTask())
            GenerateCar(task, *parkingGenerationPoint);
        break;
    case CarKind::Fuel:
        // The exchange runs only once a pump is booked, so a failed booking leaves the train point
        // for the next fuel car.
        if (const auto task = BookPump())
            GenerateCar(task,
                        std::exchange(_isFirstCar, false) ? *trainGenerationPoint : *fuelGenerationPoint);
        break;
    }
}

/// A kind that is listed twice is drawn twice as often.
std::vector<CarManagementController::CarKind> CarManagementController::KindsWithRoom() const {
    // With room everywhere the list has five entries, so pickup and parking each come up 2 times
    // in 5 and fuel once. With the drive-through full, parking has 2 chances in 3.
    std::vector<CarKind> kinds;
    if (deliveryTableController->HaveFreePlace())
        kinds.insert(kinds.end(), 2, CarKind::Pickup);
    if (parkingController->HaveFreePlace())
        kinds.insert(kinds.end(), 2, CarKind::Parking);
    if (GasPumpManagementController::Instance().HaveFreePump())
        kinds.push_back(CarKind::Fuel);
    return kinds;
}

void CarManagementController::GenerateCar(const std::shared_ptr<CustomerCarTask>& task,
                                          const SceneObject& generationPoint) {
    auto& car = carTemplate.Copy(GetObject(), generationPoint.Position(), generationPoint.Rotation())
                    .Get<CustomerCarController>();
    car.AddTasks(true, task);
    // Links the task back to its car. GetNextTask relies on this link to find the car that the
    // following task goes to.
    task->CarController = car;
}

std::shared_ptr<CarFuelTask>
CarManagementController::GenerateFuelTrainTask(GasProduction::CarFuelType fuelType) {
    auto task = BookPump();
    if (!task) {
        MetricsManager::AddEvent("CarManagementController_GenerateFuelTrainTask_NoFuelTask");
        return nullptr;
    }
    // Replaces whatever the booking put there, and does so before the car receives the task.
    task->FuelType = fuelType;
    task->FuelAmount = TrainFuelAmount;
    GenerateCar(task, *trainGenerationPoint);
    return task;
}

std::shared_ptr<CarParkingTask> CarManagementController::GenerateToiletTrainTask() {
    auto task = parkingController->TryGetTask(/*ignoreActive=*/true);
    if (!task) {
        MetricsManager::AddEvent("CarManagementController_GenerateToiletTrainTask_NoParkingTask");
        // Unlike the fuel variant, which returns null, this one throws, so a caller gets either a
        // task or an exception.
        throw InvalidOperationError("Cannot generate toilet train task");
    }
    task->IsToiletTrain = true;
    task->PassengerCount = TrainPassengerCount;
    GenerateCar(task, *trainGenerationPoint);
    return task;
}

void CarManagementController::GetNextTask(const CustomerCarTask& task) {
    // Nothing is booked after a task that is not one of the three stations, such as the drive to
    // the exit, so the chain ends there.
    if (const auto next = BookAfter(task)) {
        next->CarController = task.CarController;
        task.CarController->AddTasks(false, next);
    }
}

/// The stations lie in the order drive-through, parking, pumps, and a car takes the next that has room.
std::shared_ptr<CustomerCarTask> CarManagementController::BookAfter(const CustomerCarTask& task) {
    const bool hasPickedUp = dynamic_cast<const CarPickupTask*>(&task);
    const bool hasParked = dynamic_cast<const CarParkingTask*>(&task);
    const bool hasFuelled = dynamic_cast<const CarFuelTask*>(&task);
    if (!hasPickedUp && !hasParked && !hasFuelled)
        return nullptr;

    // Only a car from the drive-through tries parking. The condition skips the call itself, not
    // just its result, so no place is booked for a car that will not use it.
    if (auto parking = hasPickedUp ? parkingController->TryGetTask() : nullptr)
        return parking;
    // A car that has parked comes here directly, and so does one from the drive-through that got
    // no parking. A car that has fuelled skips this and leaves.
    if (auto fuel = hasFuelled ? nullptr : BookPump())
        return fuel;
    // The exit needs no booking, so a car that finds no further station with room still gets a
    // task.
    auto exit = std::make_shared<CarGoToExitTask>();
    exit->ExitPoint = exitPoint;
    return exit;
}

void CarManagementController::DrawMarks(Marks& marks) const {
    for (const auto& point :
         {trainGenerationPoint, fuelGenerationPoint, parkingGenerationPoint, deliveryGenerationPoint})
        marks.Sphere(point->Position(), 0.6f, Colors::Green);
    marks.Sphere(exitPoint->Position(), 0.6f, Colors::Red);
}

} // namespace Root::Car
