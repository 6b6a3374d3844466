#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"

#include "Root/Parking/ParkingController.h"

namespace Root::Npc::CustomerCar::Tasks {

void CarParkingTask::Complete() {
    CustomerCarTask::Complete();
    ParkingController->CompleteTask(*this);
}

} // namespace Root::Npc::CustomerCar::Tasks
