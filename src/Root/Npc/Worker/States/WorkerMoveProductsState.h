#pragma once

#include "Root/Npc/Worker/States/WorkerState.h"
#include "Root/Npc/Worker/Tasks/MoveProductsTask.h"

namespace Root::Npc::Worker::States {

/// Works through a general job's loading targets, then its unloading targets, then the nearest bin.
class WorkerMoveProductsState : public WorkerStateFor<Tasks::MoveProductsTask> {
    using Job = Tasks::MoveProductsTask;

    void Enter(Job& task) override { GoToLoading(task); }
    void Step(Job& task, float timeFromLastStep) override;

    void Load(Job& task);
    void Unload(Job& task);
    /// Each sets out for the first target of its list, or goes on to what follows when there is none.
    void GoToLoading(Job& task);
    void GoToUnloading(Job& task);
};

} // namespace Root::Npc::Worker::States
