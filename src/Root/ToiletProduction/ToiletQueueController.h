#pragma once

#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Production/CustomerQueueController.h"
#include "Root/ToiletProduction/ToiletController.h"

namespace Root::ToiletProduction {

/// The line before the stalls. Its first customer gets the next stall that is free.
class ToiletQueueController : public Production::CustomerQueueController<ToiletController::ToiletTask> {
public:
    Ref<ToiletController> toiletController;

private:
    bool TryHandleCustomer(const TaskPtr& task) override {
        return toiletController->TryAssignToiletStall(task);
    }

    void MoveCustomerAndRotate(ToiletController::ToiletTask& task, Vec3 position, Quat rotation) override {
        task.CustomerController->MoveToTarget(position);
        if (task.CustomerController->IsReachedTarget(1))
            task.CustomerController->Rotate(rotation, 0.5f);
    }
};

} // namespace Root::ToiletProduction
