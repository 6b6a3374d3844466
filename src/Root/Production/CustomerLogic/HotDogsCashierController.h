#pragma once

#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Production/CashierController.h"
#include "Root/Production/CustomerLogic/HotDogsCounter.h"

namespace Root::Production::CustomerLogic {

/// What the shop's and the cafe's cashiers share: a line of walking customers, and hot dogs on the counter.
template <class TTask>
class HotDogsCashierController : public CashierController<TTask>, public HotDogsCounter {
protected:
    void OnStart() override { CreateCounter(); }

    void MoveCustomerAndRotate(TTask& task, Vec3 position, Vec3 lookAtPosition) override {
        task.CustomerController->MoveToTarget(position);
        if (task.CustomerController->IsReachedTarget(1))
            task.CustomerController->LookAt(lookAtPosition, 0.5f);
    }

    Vec3 GetCustomerPosition(const TTask& task) const override { return task.CustomerController->Position(); }

    void OnNewCustomerComeCloseToCashier(TTask& task) override {
        ChangeCounter(dynamic_cast<const Order*>(&task));
    }
};

} // namespace Root::Production::CustomerLogic
