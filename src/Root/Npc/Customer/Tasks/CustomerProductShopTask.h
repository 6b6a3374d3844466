#pragma once

#include "Root/Npc/Customer/Tasks/CustomerTask.h"

namespace Root::ShopProduction::Store {
class ProductTableController;
class ShopController;
struct ProductTableSlot;
} // namespace Root::ShopProduction::Store

namespace Root::Npc::Customer::Tasks {

enum class CustomerProductShopTaskState { GoToTable, GoToCashier, WaitForCashier };

/// Take goods from a shop table, and pay for them.
struct CustomerProductShopTask : CustomerTask {
    Ref<ShopProduction::Store::ShopController> ShopController;
    Ref<ShopProduction::Store::ProductTableController> ProductTableController;
    /// The slot of that table at which the customer stands.
    ShopProduction::Store::ProductTableSlot* CustomerWaitSlot = nullptr;
    CustomerProductShopTaskState State = CustomerProductShopTaskState::GoToTable;
    bool IsPayed = false;
};

} // namespace Root::Npc::Customer::Tasks
