/*
 * Walks a customer to the shop's entry point, puts its task in the cashier's queue and ends the
 * visit once the order is handed over.
 */
#include "Root/Npc/Customer/States/CustomerHotDogsState.h"

#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ShopProduction/Store/StoreCashierController.h"

namespace Root::Npc::Customer::States {

using enum Tasks::CustomerHotDogsTaskState;

void CustomerHotDogsState::Enter(Tasks::CustomerHotDogsTask& task) {
    Customer().IsVisitedShop = true;
    Customer().MoveToTarget(task.ShopEntryPoint->Position());
}

void CustomerHotDogsState::Step(Tasks::CustomerHotDogsTask& task, float) {
    if (task.State == GoingToShop && IsReached()) {
        task.State = GoingToCashier;
        task.ShopController->storeCashierController->AddToQueue(CurrentTask());
    }
    // Checked in the same step as the queueing above, so an order for 0 finishes at once.
    if (task.State == GoingToCashier && task.IsHandedOver())
        Finish(task);
}

} // namespace Root::Npc::Customer::States
