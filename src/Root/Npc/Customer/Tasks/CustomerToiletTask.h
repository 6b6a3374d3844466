#pragma once

#include "Root/Npc/Customer/Tasks/CustomerTask.h"

namespace Root::ToiletProduction {
class ToiletController;
class ToiletQueueController;
class ToiletStallController;
} // namespace Root::ToiletProduction

namespace Root::Npc::Customer::Tasks {

/// `CashierState` is standing in the queue.
enum class CustomerToiletTaskState { GoingToEntryPoint, CashierState, GoingToToilet, MakingShit };

/// Queue for a toilet stall, and use it.
struct CustomerToiletTask : CustomerTask {
    float AlreadyShitTime = 0;
    float ShitTime = 10;
    CustomerToiletTaskState State = CustomerToiletTaskState::GoingToEntryPoint;
    Ref<SceneObject> ToiletEntryPoint;
    /// None until the queue has given the customer a stall.
    Ref<ToiletProduction::ToiletStallController> ToiletStallController;
    Ref<ToiletProduction::ToiletController> ToiletController;
    Ref<ToiletProduction::ToiletQueueController> QueueController;
    /// The tutorial's customer leaves the stall dirty after this one use.
    bool IsTrainTask = false;
};

} // namespace Root::Npc::Customer::Tasks
