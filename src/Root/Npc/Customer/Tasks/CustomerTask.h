#pragma once

#include "Root/Npc/Common/Models/EntityTask.h"

namespace Root::Npc::Customer {
class CustomerController;
}

namespace Root::Production::CustomerLogic {
class CustomersManagementController;
}

namespace Root::Npc::Customer::Tasks {

/// One visit of a walking customer, or its way home.
struct CustomerTask : Common::Models::EntityTask {
    Ref<Customer::CustomerController> CustomerController;
    /// Routes the customer after this task.
    Ref<Production::CustomerLogic::CustomersManagementController> CustomersManagementController;
};

} // namespace Root::Npc::Customer::Tasks
