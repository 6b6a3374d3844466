#include "Root/Npc/CustomerCar/States/CustomerCarPickupState.h"

#include "Root/Car/CarManagementController.h"

namespace Root::Npc::CustomerCar::States {

void CustomerCarPickupState::Step(Tasks::CarPickupTask& task, float) {
    if (!task.HasAllBoxes())
        return;
    Root::Car::CarManagementController::Instance().GetNextTask(task);
    Car()->CompleteCurrentTask();
}

} // namespace Root::Npc::CustomerCar::States
