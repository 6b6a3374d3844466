#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

namespace Root::KitchenProduction {
class DeliveryTableController;
class HotDogsBoxingTableController;
} // namespace Root::KitchenProduction

namespace Root::Npc::Worker::Tasks {

enum class MoveHotDogsBoxesWorkerTaskState {
    MovingToBoxingTable,
    WaitForBoxingTable,
    MovingToDeliveryTable,
    WaitForDeliveryTable,
};

/// Carry full boxes from the boxing table to the drive-through.
struct MoveHotDogsBoxesWorkerTask : WorkerTask {
    Ref<KitchenProduction::HotDogsBoxingTableController> BoxingTable;
    Ref<KitchenProduction::DeliveryTableController> DeliveryTable;
    MoveHotDogsBoxesWorkerTaskState State = MoveHotDogsBoxesWorkerTaskState::MovingToBoxingTable;
};

} // namespace Root::Npc::Worker::Tasks
