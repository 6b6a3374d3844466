#pragma once

#include "Root/Npc/Customer/States/CustomerState.h"
#include "Root/Npc/Customer/Tasks/CustomerProductShopTask.h"

namespace Root::Npc::Customer::States {

/// Waits at a table for goods, and then in the cashier's line.
class CustomerShopState : public CustomerStateFor<Tasks::CustomerProductShopTask> {
    void Enter(Tasks::CustomerProductShopTask& task) override;
    void Step(Tasks::CustomerProductShopTask& task, float timeFromLastStep) override;

    void TryTakeProduct(Tasks::CustomerProductShopTask& task);
    void TurnTowards(Vec3 point, float seconds);
};

} // namespace Root::Npc::Customer::States
