#pragma once

#include "Root/Npc/Worker/States/WorkerState.h"
#include "Root/Npc/Worker/Tasks/MoveBoxesOnTablesWorkerTask.h"

namespace Root::Npc::Worker::States {

/// Loads boxes at the warehouse and fills tables with them. What no table needs goes into the bin.
class WorkerMoveProductsToTableState : public WorkerStateFor<Tasks::MoveBoxesOnTablesWorkerTask> {
    using Job = Tasks::MoveBoxesOnTablesWorkerTask;

    void Enter(Job& task) override;
    void Step(Job& task, float timeFromLastStep) override;

    void ApproachTables(Job& task);
    void Unpack(Job& task);
    void GoToTables(Job& task);
    void FinishJob(const Job& task);
    bool HasArrivedAt(const Component& station) const;
};

} // namespace Root::Npc::Worker::States
