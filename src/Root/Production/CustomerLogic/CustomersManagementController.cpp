/*
 * Turns the passengers of a parked car into customers and sends them from zone to zone. Each visit
 * is booked at a zone drawn at random from those open to it; when a finished customer gets no
 * booking, an exit task takes its place. Every task is given its customer and this controller,
 * which the next hand-over reads back from it.
 */
#include "Root/Production/CustomerLogic/CustomersManagementController.h"

#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Npc/Customer/Tasks/CustomerGoToExitTask.h"
#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"
#include "Root/Parking/ParkingLineController.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Production::CustomerLogic {

using Npc::Customer::CustomerController;
using Npc::Customer::Tasks::CustomerTask;

namespace {

Vec3 RandomPointInUnitCircle() {
    // The root spreads points evenly over the disc: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the area.
    const float radius = std::sqrt(Random::Value());
    return FromYaw(Random::Range(0, 360)) * Axis::Forward * radius;
}

} // namespace

CustomersManagementController::Customers CustomersManagementController::TryCreateCustomers(
    const std::shared_ptr<Npc::CustomerCar::Tasks::CarParkingTask>& carTask) {
    Customers customers;
    for (int passenger = 0; passenger < carTask->PassengerCount; ++passenger) {
        const CustomerTaskPtr task = TryBookRandomZone(nullptr);
        // A failed booking costs only this passenger, and the next one draws again. Two passengers
        // with one failure give one customer, and the list may be empty.
        if (!task)
            continue;
        AfterTaskAssigned(*task, *carTask);
        auto& customer = GenerateCustomer(carTask->ParkingLine->passengersGenerationPoint->Position(), task);
        customer.CarParkingTask = carTask;
        customers.emplace_back(customer);
    }
    return customers;
}

CustomerController& CustomersManagementController::GenerateCustomer(Vec3 generationPoint,
                                                                    const CustomerTaskPtr& task) {
    auto& customer = customerTemplate.Copy(GetObject(), generationPoint + RandomPointInUnitCircle())
                         .Get<CustomerController>();
    customer.AddTasks(true, task);
    task->CustomerController = customer;
    task->CustomersManagementController = this;
    return customer;
}

void CustomersManagementController::GetNextTask(const CustomerTask& task) {
    SendOn(task, TryBookRandomZone(&*task.CustomerController));
}

void CustomersManagementController::SendOn(const CustomerTask& finished, CustomerTaskPtr next) {
    // Noted before the exit task fills `next`, after which the pointer no longer tells the cases
    // apart.
    const bool isVisit = next != nullptr;
    if (!isVisit)
        next = std::make_shared<Npc::Customer::Tasks::CustomerGoToExitTask>();
    next->CustomerController = finished.CustomerController;
    next->CustomersManagementController = finished.CustomersManagementController;
    finished.CustomerController->AddTasks(isVisit, next);
}

CustomerTaskPtr CustomersManagementController::TryBookRandomZone(const CustomerController* customer) const {
    const auto zone =
        TarvexSdk::ListExtensions::RandomOrDefault(Filtered(customerZones, [&](const auto& open) {
            // A new arrival has no customer yet, so only CanAssignTask counts for it.
            return (!customer || open->CanHandleCustomer(*customer)) && open->CanAssignTask();
        }));
    // The drawn zone can still refuse, and no other is tried, so null does not mean that every
    // zone was closed.
    return zone ? zone->TryGetAccessTask() : nullptr;
}

} // namespace Root::Production::CustomerLogic
