#pragma once

#include "Root/Npc/Customer/Tasks/CustomerCafeTask.h"
#include "Root/Production/CustomerLogic/HotDogsCashierController.h"

namespace Root::Cafe {

/// The cafe's till. A customer who has all its hot dogs stays at the front until there is a seat.
class CafeCashierController
    : public Production::CustomerLogic::HotDogsCashierController<Npc::Customer::Tasks::CustomerCafeTask> {
    using CafeTask = Npc::Customer::Tasks::CustomerCafeTask;

    void OnStart() override;
    bool CanHandleTaskWithoutCashier(const CafeTask& task) const override { return task.IsHandedOver(); }
    void HandleFirstCustomer(const TaskPtr& task) override { GiveHotDogToCustomer(*task); }

    void GiveHotDogToCustomer(CafeTask& task);
    void ChangeNoFreeTableIndicator(bool show) { _noFreeTableUIController->SetActive(show); }

    Ref<SceneObject> _noFreeTableUIController;
};

} // namespace Root::Cafe
