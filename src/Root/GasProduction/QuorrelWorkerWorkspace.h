#pragma once

#include "Root/Npc/Worker/Tasks/MoveGasNozzleTask.h"
#include "Root/Npc/Worker/Workspaces/WorkerWorkspace.h"

namespace Root::GasProduction {

class GasPumpManagementController;

/// Sends the nearest worker to each car that waits for a nozzle to be put in or taken out, the oldest first.
class QuorrelWorkerWorkspace : public Npc::Worker::Workspaces::WorkerWorkspace {
public:
    using FuelTaskPtr = std::shared_ptr<Npc::CustomerCar::Tasks::CarFuelTask>;

    explicit QuorrelWorkerWorkspace(Ref<GasPumpManagementController> pumps)
        : _gasPumpManagementController(std::move(pumps)) {}

    bool HaveWork() override { return !GetUnassignedCarFuelTasks().empty(); }
    void AssignTasks(Workers freeWorkers) override;
    std::vector<FuelTaskPtr> GetUnassignedCarFuelTasks() const;

private:
    Ref<GasPumpManagementController> _gasPumpManagementController;
    std::vector<std::shared_ptr<Npc::Worker::Tasks::MoveGasNozzleTask>> _activeTasks;
};

} // namespace Root::GasProduction
