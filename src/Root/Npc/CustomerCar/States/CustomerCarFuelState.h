#pragma once

#include "Root/Npc/CustomerCar/States/CustomerCarState.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"

namespace Root::Npc::CustomerCar::States {

/// Drives to the pump, and pays and leaves when the car is full and the nozzle has been taken out.
class CustomerCarFuelState : public Common::States::StateFor<Tasks::CarFuelTask, CustomerCarState> {
    void Enter(Tasks::CarFuelTask& task) override;
    void Step(Tasks::CarFuelTask& task, float timeFromLastStep) override;

    void PayAndLeave(Tasks::CarFuelTask& task);
};

} // namespace Root::Npc::CustomerCar::States
