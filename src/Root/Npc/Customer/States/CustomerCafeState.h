#pragma once

#include "Root/Npc/Customer/States/CustomerState.h"
#include "Root/Npc/Customer/Tasks/CustomerCafeTask.h"

namespace Root::Npc::Customer::States {

/// Queues for hot dogs, carries them to the seat that it is given, and stays until the table has eaten.
class CustomerCafeState : public CustomerStateFor<Tasks::CustomerCafeTask> {
    void Enter(Tasks::CustomerCafeTask& task) override;
    void Step(Tasks::CustomerCafeTask& task, float timeFromLastStep) override;

    void SitDown(const SceneObject& seat);
    void Leave(Tasks::CustomerCafeTask& task);
};

} // namespace Root::Npc::Customer::States
