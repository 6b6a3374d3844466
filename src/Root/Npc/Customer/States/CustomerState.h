/*
 * Gives customer states typed access to their customer, an arrival test with a reach of 1 and a
 * shared way to end a visit.
 */
#pragma once

#include "Root/Npc/Common/States/StateFor.h"
#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Production/CustomerLogic/CustomersManagementController.h"

namespace Root::Npc::Customer::States {

class CustomerState : public Common::States::EntityState {
protected:
    // The cast is unchecked, so these states must be set on a CustomerController.
    CustomerController& Customer() const { return static_cast<CustomerController&>(Entity()); }
    bool IsReached() const { return Customer().IsReachedTarget(1); }

    /// Ends a visit, and has the customer sent on.
    void Finish(const Tasks::CustomerTask& task) const {
        Customer().CompleteCurrentTask();
        // Still valid after completion, as StateFor holds the task for the whole step.
        task.CustomersManagementController->GetNextTask(task);
    }
};

template <class TTask>
using CustomerStateFor = Common::States::StateFor<TTask, CustomerState>;

} // namespace Root::Npc::Customer::States
