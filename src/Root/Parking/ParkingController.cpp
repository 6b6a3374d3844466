/*
 * Books parking lines for cars. A line is taken as long as a task in the list refers to it:
 * TryGetTask adds that task, and CompleteTask removes it to free the line.
 */
#include "Root/Parking/ParkingController.h"

#include "Root/Parking/ParkingLineController.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Parking {

void ParkingController::RegisterParkLine(ParkingLineController& line) {
    _parkingLineControllers.emplace_back(line);
}

std::shared_ptr<ParkingController::CarParkingTask> ParkingController::TryGetTask(bool ignoreActive) {
    if (!_isActive && !ignoreActive)
        return nullptr;
    const auto line = TarvexSdk::ListExtensions::RandomOrDefault(
        Filtered(_parkingLineControllers, [&](const auto& candidate) { return IsFree(candidate); }));
    if (!line)
        return nullptr;

    auto task = std::make_shared<CarParkingTask>();
    task->PassengerCount = Random::Between(1, 2);
    task->ParkingLine = line;
    task->ParkingController = this;
    task->CustomersManagementController = customersManagementController;
    _parkingTasks.push_back(task);
    return task;
}

bool ParkingController::IsFree(const Ref<ParkingLineController>& line) const {
    // An inactive line stays registered but is not offered, so this can find nothing while
    // HaveFreePlace is true.
    return line->GetObject().IsActive() &&
           std::ranges::none_of(_parkingTasks, [&](const auto& task) { return task->ParkingLine == line; });
}

void ParkingController::CompleteTask(const CarParkingTask& task) {
    // Matched by address: a copy of the task would free nothing, and completing the same task
    // twice is harmless.
    std::erase_if(_parkingTasks, [&](const auto& booked) { return booked.get() == &task; });
}

} // namespace Root::Parking
