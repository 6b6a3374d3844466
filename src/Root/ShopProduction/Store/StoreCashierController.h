#pragma once

#include "Root/Npc/Customer/Tasks/CustomerTask.h"
#include "Root/Production/CustomerLogic/HotDogsCashierController.h"

namespace Root::ShopProduction::Store {

/// The shop's till: goods are paid for at once, and hot dogs handed over one at a time.
class StoreCashierController
    : public Production::CustomerLogic::HotDogsCashierController<Npc::Customer::Tasks::CustomerTask> {
    void HandleFirstCustomer(const TaskPtr& task) override;
};

} // namespace Root::ShopProduction::Store
