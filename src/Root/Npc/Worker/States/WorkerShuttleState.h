#pragma once

#include "Root/Npc/Worker/States/WorkerState.h"
#include "Root/Production/Producer.h"

namespace Root::Npc::Worker::States {

/// One load from a source to a target. The task's four states are, in their order: going to the source,
/// waiting there, going to the target, waiting there.
template <class TTask>
class WorkerShuttleState : public WorkerStateFor<TTask> {
protected:
    struct Route {
        const char* itemType;
        Ref<Production::Producer> source;
        Ref<SceneObject> target;
    };

    virtual Route RouteOf(const TTask& task) const = 0;

private:
    enum Stage { GoingToSource, WaitForSource, GoingToTarget, WaitForTarget };

    void Enter(TTask& task) override { this->WalkTo(RouteOf(task).source); }

    void Step(TTask& task, float) override {
        const auto [itemType, source, target] = RouteOf(task);
        const auto stage = Stage(task.State);
        const auto moveOn = [&] { task.State = decltype(task.State)(stage + 1); };
        auto& stack = this->Stack();

        if (stage == GoingToSource && source->IsEmpty()) {
            this->Finish();
        } else if (stage == GoingToSource && this->IsReached(1)) {
            moveOn();
            stack.AllowedToAddTypes = itemType;
        } else if (stage == WaitForSource && (stack.CheckCapacity(itemType) <= 0 || source->IsEmpty())) {
            moveOn();
            stack.AllowedToAddTypes.reset();
            if (this->IsCarrying())
                this->WalkTo(target);
            else
                this->Finish();
        } else if (stage == GoingToTarget && this->IsReached(2)) {
            moveOn();
            stack.AllowedToFreeTypes = itemType;
        } else if (stage == WaitForTarget && !this->IsCarrying()) {
            this->Finish();
        }
    }
};

} // namespace Root::Npc::Worker::States
