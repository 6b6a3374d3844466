#pragma once

#include "Root/Npc/Worker/States/WorkerState.h"
#include "Root/Npc/Worker/Tasks/CleanToiletsWorkerTask.h"

namespace Root::Npc::Worker::States {

/// Goes from dirty stall to dirty stall while there is room on the stack, and then to the bin.
class WorkerCleanToiletsState : public WorkerStateFor<Tasks::CleanToiletsWorkerTask> {
    using Job = Tasks::CleanToiletsWorkerTask;

    void Enter(Job& task) override { GoToNextStall(task); }
    void Step(Job& task, float timeFromLastStep) override;

    void GoToNextStall(Job& task);
    void Decide(Job& task);
};

} // namespace Root::Npc::Worker::States
