#pragma once

#include "Root/Npc/CustomerCar/States/CustomerCarState.h"
#include "Root/Npc/CustomerCar/Tasks/CarGoToExitTask.h"

namespace Root::Npc::CustomerCar::States {

/// Drives to the exit, where the car is removed. So is one that gets stuck on the way.
class CustomCarGoExitState : public Common::States::StateFor<Tasks::CarGoToExitTask, CustomerCarState> {
    void Enter(Tasks::CarGoToExitTask& task) override;
    void Step(Tasks::CarGoToExitTask& task, float timeFromLastStep) override;

    void Remove();

    Timer _timeLeft;
    Vec3 _lastPosition{0};
};

} // namespace Root::Npc::CustomerCar::States
