#pragma once

#include "Root/Npc/Common/EntityController.h"

namespace Root::Npc::Common::States {

/// A state that accepts the tasks of one class, and is handed the current one.
///
///     class CustomerShopState : public StateFor<CustomerProductShopTask, CustomerState> { ... };
template <class TTask, class TState = EntityState>
class StateFor : public TState {
public:
    bool CanHandleTask(const Models::EntityTask& task) const final {
        return dynamic_cast<const TTask*>(&task) != nullptr;
    }

    /// The entity's current task if it is of this state's class, else none.
    std::shared_ptr<TTask> CurrentTask() const {
        return std::dynamic_pointer_cast<TTask>(this->Entity().CurrentTask());
    }

protected:
    /// The task stays valid to the end of either call, also when the call completes it.
    virtual void Enter(TTask&) {}
    virtual void Step(TTask& task, float timeFromLastStep) = 0;

private:
    void OnInitState() final { Enter(*CurrentTask()); }

    void OnStep(float timeFromLastStep) final {
        // A task can be over as soon as it is entered. Any other is the one that this state was chosen for.
        if (const auto task = this->Entity().CurrentTask())
            Step(static_cast<TTask&>(*task), timeFromLastStep);
    }
};

} // namespace Root::Npc::Common::States
