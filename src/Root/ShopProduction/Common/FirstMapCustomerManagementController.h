#pragma once

#include "Root/Production/CustomerLogic/CustomersManagementController.h"

namespace Root::ShopProduction::Store {
class ShopController;
}

namespace Root::ToiletProduction {
class ToiletController;
}

namespace Root::ShopProduction::Common {

/// The first map's routing: the shop and the toilets send their customers to each other.
class FirstMapCustomerManagementController : public Production::CustomerLogic::CustomersManagementController {
public:
    Ref<Store::ShopController> shopController;
    Ref<ToiletProduction::ToiletController> toiletController;

    void GetNextTask(const Npc::Customer::Tasks::CustomerTask& task) override;
    /// Customers that come and go at the shop's entry. Throws when the shop has no task for one.
    Customers GenerateTrainShopCustomers(int count);

private:
    void Awake() override;
    void AfterTaskAssigned(Npc::Customer::Tasks::CustomerTask& task,
                           const Npc::CustomerCar::Tasks::CarParkingTask& carTask) override;
};

} // namespace Root::ShopProduction::Common
