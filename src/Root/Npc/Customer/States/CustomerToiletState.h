#pragma once

#include "Root/Npc/Customer/States/CustomerState.h"
#include "Root/Npc/Customer/Tasks/CustomerToiletTask.h"

namespace Root::Npc::Customer::States {

/// Queues, walks into the stall that it is given, and sits out its time.
class CustomerToiletState : public CustomerStateFor<Tasks::CustomerToiletTask> {
    void Enter(Tasks::CustomerToiletTask& task) override;
    void Step(Tasks::CustomerToiletTask& task, float timeFromLastStep) override;

    void SitDown(const SceneObject& seat);
    void FlushPaper(const SceneObject& seat);
    void Sit(Tasks::CustomerToiletTask& task, float seconds);
};

} // namespace Root::Npc::Customer::States
