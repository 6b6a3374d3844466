/*
 * Keeps each opened pump to one car at a time. A pump is taken while a task in the active list
 * points to it: booking adds the task to that list and completion drops it, so the pump itself
 * carries no flag to be kept in step.
 */
#include "Root/GasProduction/GasPumpManagementController.h"

#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::GasProduction {

using Npc::CustomerCar::Tasks::CarFuelTask;

GasPumpManagementController::TaskPtr GasPumpManagementController::TryGetFuelTask() {
    const auto freePumps = Filtered(_gasPumpControllers, [this](const auto& pump) { return IsFree(pump); });
    const auto pump = MinBy(freePumps, [](const auto& free) { return free->number; });
    if (!pump)
        return nullptr;
    auto task = std::make_shared<CarFuelTask>();
    task->GasPumpController = pump;
    task->FuelAmount = 10;
    task->FuelType = TarvexSdk::ListExtensions::RandomOrDefault(pump->nozzleHolders)->nozzle->fuelType;
    // The callback keeps a raw pointer, because a shared one stored in the task's own event would
    // make the task own itself.
    task->OnComplete.Add(this, [this, done = task.get()] { CompleteTask(*done); });
    _activeTasks.push_back(task);
    return task;
}

void GasPumpManagementController::CompleteTask(const CarFuelTask& task) {
    std::erase_if(_activeTasks, [&](const TaskPtr& active) { return active.get() == &task; });
}

bool GasPumpManagementController::IsFree(const Ref<GasPumpController>& pump) const {
    return std::ranges::none_of(_activeTasks,
                                [&](const TaskPtr& task) { return task->GasPumpController == pump; });
}

} // namespace Root::GasProduction
