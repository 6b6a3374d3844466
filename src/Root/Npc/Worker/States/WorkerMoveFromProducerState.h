#pragma once

#include "Root/Npc/Worker/States/WorkerState.h"
#include "Root/Npc/Worker/Tasks/MoveFromProducerWorkerTask.h"

namespace Root::Npc::Worker::States {

/// Goes from producer to producer while there is room on the stack, and then to the target.
class WorkerMoveFromProducerState : public WorkerStateFor<Tasks::MoveFromProducerWorkerTask> {
    using Job = Tasks::MoveFromProducerWorkerTask;

    void Enter(Job& task) override;
    void Step(Job& task, float timeFromLastStep) override;

    bool TryGoToNextProducer(Job& task);
    void Decide(Job& task);
};

} // namespace Root::Npc::Worker::States
