#pragma once

#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::Parking {

/// Hands out the free parking lines, and takes them back when their cars leave.
class ParkingController : public TarvexSdk::SceneSingleton<ParkingController> {
public:
    using CarParkingTask = Npc::CustomerCar::Tasks::CarParkingTask;

    Ref<Production::CustomerLogic::CustomersManagementController> customersManagementController;

    void RegisterParkLine(ParkingLineController& line);
    /// Counts lines that are inactive again, and ignores `SetActive`.
    bool HaveFreePlace() const { return _parkingTasks.size() < _parkingLineControllers.size(); }
    /// Books a free line, drawn at random; none when there is none or the parking is switched off.
    std::shared_ptr<CarParkingTask> TryGetTask(bool ignoreActive = false);
    void CompleteTask(const CarParkingTask& task);
    void SetActive(bool isActive) { _isActive = isActive; }

private:
    bool IsFree(const Ref<ParkingLineController>& line) const;

    std::vector<Ref<ParkingLineController>> _parkingLineControllers;
    std::vector<std::shared_ptr<CarParkingTask>> _parkingTasks;
    bool _isActive = true;
};

} // namespace Root::Parking
