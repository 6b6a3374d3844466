#pragma once

#include "Root/GasProduction/GasPumpController.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

#include <memory>

namespace Root::Npc::CustomerCar::Tasks {
struct CarFuelTask;
}

namespace Root::GasProduction {

/// Sends cars to free pumps.
class GasPumpManagementController : public TarvexSdk::SceneSingleton<GasPumpManagementController> {
public:
    using TaskPtr = std::shared_ptr<Npc::CustomerCar::Tasks::CarFuelTask>;

    /// Handed out and not yet completed: at most one for each pump.
    const std::vector<TaskPtr>& ActiveTasks() const { return _activeTasks; }
    /// The pumps that have been opened.
    const std::vector<Ref<GasPumpController>>& Pumps() const { return _gasPumpControllers; }

    void RegisterGasPump(GasPumpController& pump) { _gasPumpControllers.emplace_back(pump); }
    bool HaveFreePump() const { return _activeTasks.size() < _gasPumpControllers.size(); }
    /// Books the free pump with the lowest number, for one of its fuels. Completing the task frees it.
    /// None when every pump is taken.
    TaskPtr TryGetFuelTask();
    void CompleteTask(const Npc::CustomerCar::Tasks::CarFuelTask& task);

private:
    bool IsFree(const Ref<GasPumpController>& pump) const;

    std::vector<TaskPtr> _activeTasks;
    std::vector<Ref<GasPumpController>> _gasPumpControllers;
};

} // namespace Root::GasProduction
