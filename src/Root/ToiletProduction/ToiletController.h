#pragma once

#include "Root/Npc/Customer/Tasks/CustomerToiletTask.h"
#include "Root/Production/CustomerLogic/CustomerZoneController.h"

namespace Root::Production {
class TrashController;
}

namespace Root::ToiletProduction {

/// The zone of the toilet stalls and their queue.
class ToiletController : public Production::CustomerLogic::CustomerZoneController {
public:
    using ToiletTask = Npc::Customer::Tasks::CustomerToiletTask;

    Ref<ToiletQueueController> toiletQueue;
    /// The bins that cleaning workers use.
    std::vector<Ref<Production::TrashController>> trashes;
    /// Where the goal arrow points while every stall is dirty.
    Ref<SceneObject> arrowTarget;

    const std::vector<Ref<ToiletStallController>>& ToiletStallControllers() const { return _stalls; }
    void RegisterToiletStall(ToiletStallController& stall);

    bool CanAssignTask() const override;
    Production::CustomerLogic::CustomerTaskPtr TryGetAccessTask() override;
    bool CanHandleCustomer(const Npc::Customer::CustomerController& customer) const override;

    bool TryAssignToiletStall(const std::shared_ptr<ToiletTask>& task);
    void CompleteTask(const ToiletTask& task);
    /// The last place of the queue.
    SceneObject& GetEntryPoint() const;

private:
    void Update() override;

    std::vector<Ref<ToiletStallController>> _stalls;
    std::vector<std::shared_ptr<ToiletTask>> _activeTasks;
    bool _isTargetDirectionActive = false;
};

} // namespace Root::ToiletProduction
