/*
 * Adds one to the returned passengers of the customer's car on completion; a customer without a
 * car isn't counted.
 */
#include "Root/Npc/Customer/Tasks/CustomerGoToExitTask.h"

#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"

namespace Root::Npc::Customer::Tasks {

void CustomerGoToExitTask::Complete() {
    CustomerTask::Complete();
    if (const auto& car = CustomerController->CarParkingTask)
        ++car->ReturnPassengerCount;
}

} // namespace Root::Npc::Customer::Tasks
