#pragma once

#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/KitchenProduction/HotDogsBoxingTableController.h"
#include "Root/Npc/Worker/States/WorkerShuttleState.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsBoxesWorkerTask.h"

namespace Root::Npc::Worker::States {

/// Carries full boxes from the boxing table to the drive-through.
class WorkerHotDogsBoxesState : public WorkerShuttleState<Tasks::MoveHotDogsBoxesWorkerTask> {
    Route RouteOf(const Tasks::MoveHotDogsBoxesWorkerTask& task) const override {
        return {ItemTypes::HotDogBox, task.BoxingTable->boxesProducer,
                task.DeliveryTable->boxesProducer->GetObject()};
    }
};

} // namespace Root::Npc::Worker::States
