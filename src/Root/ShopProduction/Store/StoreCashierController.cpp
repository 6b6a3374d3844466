/*
 * Serves the customer at the front of the till, choosing the way by the concrete type of the task.
 * A task of neither type is left as it is.
 */
#include "Root/ShopProduction/Store/StoreCashierController.h"

#include "Root/Npc/Customer/Tasks/CustomerHotDogsTask.h"
#include "Root/Npc/Customer/Tasks/CustomerProductShopTask.h"
#include "Root/Production/MoneyProducerController.h"

namespace Root::ShopProduction::Store {

using namespace Npc::Customer::Tasks;

void StoreCashierController::HandleFirstCustomer(const TaskPtr& task) {
    if (auto* goods = dynamic_cast<CustomerProductShopTask*>(task.get())) {
        goods->IsPayed = true;
        CompleteCurrentTask();
        moneyProducerController->Produce(CurrentUpgrade()->MoneyCount);
        VibrateForPlayer(*this);
    } else if (auto* order = dynamic_cast<CustomerHotDogsTask*>(task.get())) {
        // The order stays the current task until it reports itself handed over, so several calls
        // may serve one customer.
        HandOverHotDog(*this, *order, *task->CustomerController);
        if (order->IsHandedOver())
            CompleteCurrentTask();
    }
}

} // namespace Root::ShopProduction::Store
