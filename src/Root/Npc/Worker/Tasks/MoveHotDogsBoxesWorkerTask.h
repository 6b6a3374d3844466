#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

namespace Root::KitchenProduction {
class DeliveryTableController;
class HotDogsBoxingTableController;
} // namespace Root::KitchenProduction

namespace Root::Npc::Worker::Tasks {

/// The last two are for boxes that the drive-through would not take: they go back onto the boxing table.
enum class MoveHotDogsBoxesWorkerTaskState {
    MovingToBoxingTable,
    WaitForBoxingTable,
    MovingToDeliveryTable,
    WaitForDeliveryTable,
    MovingBackToBoxingTable,
    WaitToPutBack,
};

/// Carry full boxes from the boxing table to the drive-through.
struct MoveHotDogsBoxesWorkerTask : WorkerTask {
    Ref<KitchenProduction::HotDogsBoxingTableController> BoxingTable;
    Ref<KitchenProduction::DeliveryTableController> DeliveryTable;
    MoveHotDogsBoxesWorkerTaskState State = MoveHotDogsBoxesWorkerTaskState::MovingToBoxingTable;
};

} // namespace Root::Npc::Worker::Tasks
