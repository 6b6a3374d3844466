/*
 * Turns waiting cars into nozzle errands for free workers. GetUnassignedCarFuelTasks picks the
 * cars that need a hand and have no errand in _activeTasks; AssignTasks gives each of the oldest
 * to the nearest free worker and keeps the errand in that list until it completes, so a later call
 * does not send a second worker to the same car.
 */
#include "Root/GasProduction/QuorrelWorkerWorkspace.h"

#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasPumpController.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Npc/Worker/WorkerController.h"

namespace Root::GasProduction {

using Npc::CustomerCar::Tasks::CarFuelTask;
using Npc::Worker::Tasks::MoveGasNozzleTask;

namespace {

// A full car needs its nozzle taken out. One still to be filled needs a hand only while neither
// the car nor the nozzle of its fuel is busy.
bool NeedsAHand(const CarFuelTask& car) {
    if (!car.IsReachedTarget || car.IsCompleted)
        return false;
    return car.IsFull() || (!car.CarController->FuelController()->IsBusy() &&
                            !car.GasPumpController->HolderOf(car.FuelType)->nozzle->IsBusy);
}

} // namespace

std::vector<QuorrelWorkerWorkspace::FuelTaskPtr> QuorrelWorkerWorkspace::GetUnassignedCarFuelTasks() const {
    return Filtered(_gasPumpManagementController->ActiveTasks(), [&](const FuelTaskPtr& car) {
        return NeedsAHand(*car) &&
               std::ranges::none_of(_activeTasks, [&](const auto& task) { return task->CarTask == car; });
    });
}

void QuorrelWorkerWorkspace::AssignTasks(Workers freeWorkers) {
    auto cars = GetUnassignedCarFuelTasks();
    std::ranges::stable_sort(cars, {}, &CarFuelTask::Created);
    // With 5 cars and 2 workers the 2 oldest cars remain, so each pass of the loop still finds a
    // worker in the list.
    cars.resize(std::min(cars.size(), freeWorkers.size()));
    for (const FuelTaskPtr& car : cars) {
        const auto task = std::make_shared<MoveGasNozzleTask>();
        task->CarTask = car;
        task->CarFuellerController = car->CarController->FuelController();
        task->GasPumpHolderController = car->GasPumpController->HolderOf(car->FuelType);
        task->Type =
            car->IsFull() ? MoveGasNozzleTask::TaskType::MoveBack : MoveGasNozzleTask::TaskType::MoveToCar;

        // Nearness is measured from where the errand begins: the car if the nozzle must come out,
        // otherwise the pump.
        const auto worker = Nearest(freeWorkers, car->IsFull() ? task->CarFuellerController->Position()
                                                               : car->GasPumpController->Position());
        RemoveFirst(freeWorkers, worker);
        worker->AddTasks(true, task);
        KeepUntilComplete(this, _activeTasks, task);
    }
}

} // namespace Root::GasProduction
