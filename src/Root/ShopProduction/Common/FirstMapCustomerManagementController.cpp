/*
 * Routes the first map's customers between the shop and the toilets, and creates the customers
 * that a shop train brings. When a task ends, GetNextTask looks at its type and asks the other
 * place for a task. The visited flags on the customer keep it from being sent back to a place it
 * has already been to.
 */
#include "Root/ShopProduction/Common/FirstMapCustomerManagementController.h"

#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Npc/Customer/Tasks/CustomerHotDogsTask.h"
#include "Root/Npc/Customer/Tasks/CustomerProductShopTask.h"
#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ToiletProduction/ToiletController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::ShopProduction::Common {

using namespace Npc::Customer::Tasks;

void FirstMapCustomerManagementController::Awake() {
    customerZones = {shopController, toiletController};
}

void FirstMapCustomerManagementController::AfterTaskAssigned(
    CustomerTask& task, const Npc::CustomerCar::Tasks::CarParkingTask& carTask) {
    // Other kinds of task, and toilet visits that did not come by a toilet train, keep their
    // values.
    if (auto* visit = dynamic_cast<CustomerToiletTask*>(&task); visit && carTask.IsToiletTrain) {
        visit->ShitTime = 5;
        visit->IsTrainTask = true;
    }
}

void FirstMapCustomerManagementController::GetNextTask(const CustomerTask& task) {
    const auto& customer = *task.CustomerController;
    if (dynamic_cast<const CustomerToiletTask*>(&task))
        SendOn(task, customer.IsVisitedShop ? nullptr : shopController->TryGetShopAccessTask(false));
    else if (dynamic_cast<const CustomerProductShopTask*>(&task) ||
             dynamic_cast<const CustomerHotDogsTask*>(&task))
        SendOn(task, customer.IsVisitedToilet ? nullptr : toiletController->TryGetAccessTask());
}

FirstMapCustomerManagementController::Customers
FirstMapCustomerManagementController::GenerateTrainShopCustomers(int count) {
    Customers customers;
    const Vec3 entry = shopController->shopEntryPoint->Position();
    while (std::ssize(customers) < count) {
        // True lifts the shop's _isActive check, but the queue limit still holds. With a maxQueue
        // of 4 and 2 tasks running, two requests can succeed and a third gets null, which ends in
        // the throw below.
        const auto task = shopController->TryGetShopAccessTask(true);
        if (!task) {
            constexpr auto Message = "Cannot generate shop train tasks";
            TarvexSdk::Metrics::MetricsManager::AddEvent(
                "CustomersManagementController_GenerateTrainShopCustomers_NoTasks");
            Log::Info(Message);
            throw InvalidOperationError(Message);
        }
        customers.emplace_back(GenerateCustomer(entry, task))->GenerationPosition = entry;
    }
    return customers;
}

} // namespace Root::ShopProduction::Common
