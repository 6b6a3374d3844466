#include "Root/Npc/CustomerCar/States/CustomerCarParkingState.h"

#include "Root/Car/CarManagementController.h"
#include "Root/Parking/ParkingLineController.h"
#include "Root/Production/CustomerLogic/CustomersManagementController.h"

namespace Root::Npc::CustomerCar::States {

using enum Tasks::CarParkingTaskState;

namespace {

constexpr float LongestWaitForShop = 20;
constexpr float CustomerGenerationInterval = 1;

} // namespace

void CustomerCarParkingState::Enter(Tasks::CarParkingTask& task) {
    Car()->MoveToTarget(task.ParkingLine->carPosition->Position());
}

void CustomerCarParkingState::Step(Tasks::CarParkingTask& task, float timeFromLastStep) {
    switch (task.State) {
    case GoingToParking:
        if (TryStopAt(*task.ParkingLine->carPosition))
            ChangeState(WaitForShop);
        break;
    case WaitForShop:
        TryLetPassengersOut(task, timeFromLastStep);
        break;
    case WaitForCustomers:
        if (task.ReturnPassengerCount == task.PassengerCount)
            CompleteTask();
        break;
    }
}

void CustomerCarParkingState::TryLetPassengersOut(Tasks::CarParkingTask& task, float timeFromLastStep) {
    _waitShopTime += timeFromLastStep;
    if (_waitShopTime > LongestWaitForShop)
        return CompleteTask();
    _customerGenerationTime += timeFromLastStep;
    if (_customerGenerationTime <= CustomerGenerationInterval)
        return;

    _customerGenerationTime = 0;
    task.Customers = task.CustomersManagementController->TryCreateCustomers(CurrentTask());
    if (!task.Customers.empty()) {
        task.PassengerCount = int(task.Customers.size());
        ChangeState(WaitForCustomers);
    }
}

void CustomerCarParkingState::CompleteTask() {
    const auto task = CurrentTask();
    task->ParkingLine->GenerateMoney();
    Root::Car::CarManagementController::Instance().GetNextTask(*task);
    Car()->CompleteCurrentTask();
}

} // namespace Root::Npc::CustomerCar::States
