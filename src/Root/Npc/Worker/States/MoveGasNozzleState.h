#pragma once

#include "Root/Npc/Worker/States/WorkerState.h"
#include "Root/Npc/Worker/Tasks/MoveGasNozzleTask.h"

namespace Root::Npc::Worker::States {

/// Takes and puts a nozzle just as the player does.
class MoveGasNozzleState : public WorkerStateFor<Tasks::MoveGasNozzleTask> {
    using Job = Tasks::MoveGasNozzleTask;

    void Enter(Job& task) override;
    void Step(Job& task, float timeFromLastStep) override;

    void BringToCar(Job& task);
    void BringBack(Job& task);
    void ReturnNozzle(Job& task);
    GasProduction::GasPumpHolderController& HolderOfHeldNozzle() const;
};

} // namespace Root::Npc::Worker::States
