#pragma once

#include "Root/Npc/Customer/States/CustomerState.h"
#include "Root/Npc/Customer/Tasks/CustomerGoToExitTask.h"

namespace Root::Npc::Customer::States {

/// Walks back to where the customer came from, and is gone.
class CustomerGoToExitState : public CustomerStateFor<Tasks::CustomerGoToExitTask> {
    void Enter(Tasks::CustomerGoToExitTask& task) override;
    void Step(Tasks::CustomerGoToExitTask& task, float timeFromLastStep) override;
};

} // namespace Root::Npc::Customer::States
