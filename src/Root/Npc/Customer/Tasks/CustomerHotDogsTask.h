/*
 * Holds what a hot dog purchase in the shop needs: the shop, its entry point, the stage reached
 * and the inherited order count.
 */
#pragma once

#include "Root/Npc/Customer/Tasks/CustomerTask.h"
#include "Root/Npc/Customer/Tasks/HotDogsOrder.h"

namespace Root::ShopProduction::Store {
class ShopController;
}

namespace Root::Npc::Customer::Tasks {

// GoingToCashier also covers the wait in line.
enum class CustomerHotDogsTaskState { GoingToShop, GoingToCashier };

/// Buy hot dogs at the shop's cashier.
struct CustomerHotDogsTask : CustomerTask, HotDogsOrder {
    Ref<ShopProduction::Store::ShopController> ShopController;
    CustomerHotDogsTaskState State = CustomerHotDogsTaskState::GoingToShop;
    Ref<SceneObject> ShopEntryPoint;
};

} // namespace Root::Npc::Customer::Tasks
