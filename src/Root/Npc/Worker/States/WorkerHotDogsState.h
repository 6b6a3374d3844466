#pragma once

#include "Root/KitchenProduction/GrillController.h"
#include "Root/Npc/Worker/States/WorkerShuttleState.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsWorkerTask.h"

namespace Root::Npc::Worker::States {

/// Carries hot dogs from a grill to a counter or the boxing table.
class WorkerHotDogsState : public WorkerShuttleState<Tasks::MoveHotDogsWorkerTask> {
    Route RouteOf(const Tasks::MoveHotDogsWorkerTask& task) const override {
        return {ItemTypes::HotDog, task.Grill->producer, task.Target};
    }
};

} // namespace Root::Npc::Worker::States
