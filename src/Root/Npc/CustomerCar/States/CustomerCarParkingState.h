#pragma once

#include "Root/Npc/CustomerCar/States/CustomerCarState.h"
#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"

namespace Root::Npc::CustomerCar::States {

/// Parks, lets the passengers out, and leaves when they are back or when nothing would have them.
class CustomerCarParkingState : public Common::States::StateFor<Tasks::CarParkingTask, CustomerCarState> {
public:
    void ChangeState(Tasks::CarParkingTaskState state) { CurrentTask()->State = state; }
    /// Pays for the place, and sends the car on.
    void CompleteTask();

private:
    void Enter(Tasks::CarParkingTask& task) override;
    void Step(Tasks::CarParkingTask& task, float timeFromLastStep) override;

    void TryLetPassengersOut(Tasks::CarParkingTask& task, float timeFromLastStep);

    float _waitShopTime = 0;
    float _customerGenerationTime = 0;
};

} // namespace Root::Npc::CustomerCar::States
