#pragma once

#include "Root/Npc/Worker/Tasks/MoveBoxesOnTablesWorkerTask.h"
#include "Root/Npc/Worker/Workspaces/WorkerWorkspace.h"

namespace Root::ShopProduction::Store::Models::WorkerWorkspaces {

/// Sends workers from the warehouse to the tables that have empty slots, one worker to a table.
class ProductsWarehouseWorkerWorkspace : public Npc::Worker::Workspaces::WorkerWorkspace {
public:
    using RestockTask = Npc::Worker::Tasks::MoveBoxesOnTablesWorkerTask;

    struct WrappedTable {
        Ref<ProductTableController> Table;
        UtcTime LastHandleTime = UtcTime::min();
    };

    ProductsWarehouseWorkerWorkspace(Ref<Production::WarehouseManufacturerController> productsWarehouse,
                                     const std::vector<Ref<ProductTableController>>& tables,
                                     std::vector<Ref<Production::TrashController>> trashes);

    bool HaveWork() override { return !GetTablesWithWork().empty(); }
    void AssignTasks(Workers freeWorkers) override;
    /// More tables for a worker that has boxes left and no table.
    bool TryGetNewTables(RestockTask& task);
    void CompleteTask(const std::string& id);
    /// Those that are bought, have an empty slot, and are in no running task.
    std::vector<WrappedTable*> GetTablesWithWork();

private:
    /// Puts tables into the task until their empty slots cover that many boxes. Returns those slots' number.
    static int ChooseTables(RestockTask& task, const std::vector<WrappedTable*>& inOrder, int boxes);

    Ref<Production::WarehouseManufacturerController> _productsWarehouse;
    std::vector<WrappedTable> _tables;
    std::vector<Ref<Production::TrashController>> _trashes;
    std::vector<std::shared_ptr<RestockTask>> _currentTasks;
};

} // namespace Root::ShopProduction::Store::Models::WorkerWorkspaces
