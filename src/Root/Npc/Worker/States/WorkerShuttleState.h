#pragma once

#include "Root/Npc/Worker/States/WorkerState.h"
#include "Root/Production/Producer.h"

namespace Root::Npc::Worker::States {

/// One load from a source to a target. The task's states are, in their order: going to the source, waiting
/// there, going to the target, waiting there, and for a load that the target would not take, going back to
/// the source and waiting to put it back there.
///
/// Nobody is held at a target that takes nothing. A load that neither the target nor the source has taken
/// within the patience is kept in hand, and the job ends: the workspace sends the worker with it again.
template <class TTask>
class WorkerShuttleState : public WorkerStateFor<TTask> {
public:
    /// Seconds of waiting in which nothing is put down.
    static constexpr float Patience = 6;

protected:
    struct Route {
        const char* itemType;
        Ref<Production::Producer> source;
        Ref<SceneObject> target;
    };

    virtual Route RouteOf(const TTask& task) const = 0;

private:
    enum Stage { GoingToSource, WaitForSource, GoingToTarget, WaitForTarget, GoingBack, WaitToPutBack };

    void Enter(TTask& task) override { this->WalkTo(RouteOf(task).source); }

    void Step(TTask& task, float timeFromLastStep) override {
        const auto [itemType, source, target] = RouteOf(task);
        const auto stage = Stage(task.State);
        const auto moveTo = [&](Stage next) {
            task.State = decltype(task.State)(next);
            _waited = 0;
        };
        auto& stack = this->Stack();

        if (stage == GoingToSource && source->IsEmpty()) {
            // A load kept from an earlier job goes on to the target.
            if (this->IsCarrying()) {
                moveTo(GoingToTarget);
                this->WalkTo(target);
            } else {
                this->Finish();
            }
        } else if (stage == GoingToSource && this->IsReached(1)) {
            moveTo(WaitForSource);
            stack.AllowedToAddTypes = itemType;
        } else if (stage == WaitForSource && (stack.CheckCapacity(itemType) <= 0 || source->IsEmpty())) {
            moveTo(GoingToTarget);
            stack.AllowedToAddTypes.reset();
            if (this->IsCarrying())
                this->WalkTo(target);
            else
                this->Finish();
        } else if (stage == GoingToTarget && this->IsReached(2)) {
            moveTo(WaitForTarget);
            stack.AllowedToFreeTypes = itemType;
        } else if ((stage == WaitForTarget || stage == WaitToPutBack) && !this->IsCarrying()) {
            this->Finish();
        } else if (stage == WaitForTarget && HasWaitedInVain(timeFromLastStep)) {
            moveTo(GoingBack);
            stack.AllowedToFreeTypes.reset();
            this->WalkTo(source);
        } else if (stage == GoingBack && this->IsReached(1)) {
            moveTo(WaitToPutBack);
            stack.AllowedToFreeTypes = itemType;
        } else if (stage == WaitToPutBack && HasWaitedInVain(timeFromLastStep)) {
            this->Finish();
        }
    }

    /// Counts the time since the worker last put something down.
    bool HasWaitedInVain(float timeFromLastStep) {
        const int carried = this->Stack().GetObjectsCountInHands();
        _waited = carried == std::exchange(_carried, carried) ? _waited + timeFromLastStep : 0;
        return _waited >= Patience;
    }

    float _waited = 0;
    int _carried = 0;
};

} // namespace Root::Npc::Worker::States
