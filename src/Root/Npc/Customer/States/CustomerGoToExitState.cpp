/*
 * Sends a customer to its generation position or else to its car's passenger point, then completes
 * the task and destroys the object on arrival.
 */
#include "Root/Npc/Customer/States/CustomerGoToExitState.h"

#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"
#include "Root/Parking/ParkingLineController.h"

namespace Root::Npc::Customer::States {

void CustomerGoToExitState::Enter(Tasks::CustomerGoToExitTask&) {
    CustomerController& customer = Customer();
    if (customer.GenerationPosition)
        customer.MoveToTarget(*customer.GenerationPosition);
    else if (customer.CarParkingTask)
        customer.MoveToTarget(customer.CarParkingTask->ParkingLine->passengersGenerationPoint->Position());
}

void CustomerGoToExitState::Step(Tasks::CustomerGoToExitTask&, float) {
    if (!IsReached())
        return;
    // Completion comes before Destroy, because completing an exit task reads the customer to find
    // its car.
    Customer().CompleteCurrentTask();
    Customer().GetObject().Destroy();
}

} // namespace Root::Npc::Customer::States
