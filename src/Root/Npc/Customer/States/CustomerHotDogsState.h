#pragma once

#include "Root/Npc/Customer/States/CustomerState.h"
#include "Root/Npc/Customer/Tasks/CustomerHotDogsTask.h"

namespace Root::Npc::Customer::States {

/// Walks into the shop, and stands in the cashier's line until it has all its hot dogs.
class CustomerHotDogsState : public CustomerStateFor<Tasks::CustomerHotDogsTask> {
    void Enter(Tasks::CustomerHotDogsTask& task) override;
    void Step(Tasks::CustomerHotDogsTask& task, float timeFromLastStep) override;
};

} // namespace Root::Npc::Customer::States
