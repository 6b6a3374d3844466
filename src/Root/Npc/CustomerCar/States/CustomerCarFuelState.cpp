#include "Root/Npc/CustomerCar/States/CustomerCarFuelState.h"

#include "Root/Car/CarManagementController.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasPumpController.h"

namespace Root::Npc::CustomerCar::States {

void CustomerCarFuelState::Enter(Tasks::CarFuelTask& task) {
    Car()->MoveToTarget(task.GasPumpController->carPosition->Position());
}

void CustomerCarFuelState::Step(Tasks::CarFuelTask& task, float) {
    if (!task.IsReachedTarget && TryStopAt(*task.GasPumpController->carPosition)) {
        task.IsReachedTarget = true;
        Car()->SetRoutePartActiveBelowCar(false);
    }
    if (task.IsFull() && !Car()->FuelController()->IsBusy())
        PayAndLeave(task);
}

void CustomerCarFuelState::PayAndLeave(Tasks::CarFuelTask& task) {
    CustomerCarController& car = *Car();
    car.SetRoutePartActiveBelowCar(true);
    task.GasPumpController->CompleteFuel(car.RevenueMultiplier());
    Root::Car::CarManagementController::Instance().GetNextTask(task);
    car.CompleteCurrentTask();
    car.CarHorn();
}

} // namespace Root::Npc::CustomerCar::States
