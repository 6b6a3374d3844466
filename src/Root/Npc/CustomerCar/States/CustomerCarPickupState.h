#pragma once

#include "Root/Npc/CustomerCar/States/CustomerCarState.h"
#include "Root/Npc/CustomerCar/Tasks/CarPickupTask.h"

namespace Root::Npc::CustomerCar::States {

/// Waits for its boxes. The delivery table moves the car along the queue.
class CustomerCarPickupState : public Common::States::StateFor<Tasks::CarPickupTask, CustomerCarState> {
    void Step(Tasks::CarPickupTask& task, float timeFromLastStep) override;
};

} // namespace Root::Npc::CustomerCar::States
