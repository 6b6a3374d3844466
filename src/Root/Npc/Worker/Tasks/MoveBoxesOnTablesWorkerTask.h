#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

namespace Root::Npc::Worker {
class WorkerController;
}

namespace Root::Production {
class WarehouseManufacturerController;
}

namespace Root::ShopProduction::Store {
class ProductTableController;
namespace Models::WorkerWorkspaces {
class ProductsWarehouseWorkerWorkspace;
}
} // namespace Root::ShopProduction::Store

namespace Root::Npc::Worker::Tasks {

/// Carry boxes from the warehouse to the shop's tables.
struct MoveBoxesOnTablesWorkerTask : WorkerTask {
    enum class TaskState { GoingToWarehouse, WaitForBoxes, GoingToTables, UnpackProducts, GoingToTrash };

    /// In the order of visiting.
    std::vector<Ref<ShopProduction::Store::ProductTableController>> Tables;
    Ref<WorkerController> Worker;
    Ref<ShopProduction::Store::Models::WorkerWorkspaces::ProductsWarehouseWorkerWorkspace> Workspace;
    /// Boxes that are left over go into the first.
    std::vector<Ref<Production::TrashController>> Trashes;
    Ref<Production::WarehouseManufacturerController> Warehouse;
    TaskState State = TaskState::GoingToWarehouse;
    int MaxBoxesCount = 0;
};

} // namespace Root::Npc::Worker::Tasks
