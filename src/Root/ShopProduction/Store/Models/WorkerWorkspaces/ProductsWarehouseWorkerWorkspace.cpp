/*
 * Plans the restocking of shop tables from the warehouse. AssignTasks takes the free worker
 * nearest to the warehouse, orders the tables that need goods and books as many as the worker can
 * fill. A table in a current task is left out of later choices until CompleteTask removes that
 * task, which keeps two workers from one table. TryGetNewTables extends a running task when its
 * tables are used up.
 */
#include "Root/ShopProduction/Store/Models/WorkerWorkspaces/ProductsWarehouseWorkerWorkspace.h"

#include "Root/Common/ItemTypes.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/ShopProduction/Store/ProductTableController.h"

namespace Root::ShopProduction::Store::Models::WorkerWorkspaces {
namespace {

bool HasWaitingCustomer(const ProductTableController& table) {
    // A booked slot without goods means that a customer is bound for it or stands there.
    return std::ranges::any_of(table.slots, [](const auto& slot) { return !slot.isFree && slot.IsEmpty(); });
}

} // namespace

ProductsWarehouseWorkerWorkspace::ProductsWarehouseWorkerWorkspace(
    Ref<Production::WarehouseManufacturerController> productsWarehouse,
    const std::vector<Ref<ProductTableController>>& tables,
    std::vector<Ref<Production::TrashController>> trashes)
    : _productsWarehouse(std::move(productsWarehouse)), _trashes(std::move(trashes)) {
    for (const auto& table : tables)
        _tables.push_back({table});
}

std::vector<ProductsWarehouseWorkerWorkspace::WrappedTable*>
ProductsWarehouseWorkerWorkspace::GetTablesWithWork() {
    std::vector<WrappedTable*> withWork;
    for (WrappedTable& wrapped : _tables) {
        const auto listsIt = [&](const auto& task) { return Contains(task->Tables, wrapped.Table); };
        if (wrapped.Table->GetObject().IsActive() && wrapped.Table->GetFreeSpace() > 0 &&
            std::ranges::none_of(_currentTasks, listsIt))
            withWork.push_back(&wrapped);
    }
    return withWork;
}

void ProductsWarehouseWorkerWorkspace::AssignTasks(Workers freeWorkers) {
    const Vec3 warehouse = _productsWarehouse->Position();
    const auto worker = Nearest(WithRoomFor(freeWorkers, ItemTypes::Product), warehouse);
    auto tables = GetTablesWithWork();
    if (!worker || tables.empty())
        return;
    std::ranges::stable_sort(tables, {}, [&](const WrappedTable* wrapped) {
        // False sorts before true, so tables with a waiting customer come first. Then comes the
        // one handled longest ago, and distance decides between equal times, as tables not yet
        // handled have.
        return std::tuple(!HasWaitingCustomer(*wrapped->Table), wrapped->LastHandleTime,
                          Distance(wrapped->Table->Position(), warehouse));
    });

    const auto task = std::make_shared<RestockTask>();
    task->Worker = worker;
    task->Workspace = this;
    task->Trashes = _trashes;
    task->Warehouse = _productsWarehouse;
    task->MaxBoxesCount = ChooseTables(*task, tables, worker->RoomFor(ItemTypes::Product));
    worker->AddTasks(true, task);
    _currentTasks.push_back(task);
}

bool ProductsWarehouseWorkerWorkspace::TryGetNewTables(RestockTask& task) {
    // The task must have used up its tables, or the new ones would be mixed with those still to
    // visit.
    if (!task.Tables.empty())
        return false;
    auto tables = GetTablesWithWork();
    std::ranges::stable_sort(tables, {}, [&](const WrappedTable* wrapped) {
        return std::pair(wrapped->LastHandleTime,
                         Distance(wrapped->Table->Position(), task.Worker->Position()));
    });
    return ChooseTables(task, tables, task.Worker->CarryController().GetObjectsCountInHands()) > 0;
}

int ProductsWarehouseWorkerWorkspace::ChooseTables(RestockTask& task,
                                                   const std::vector<WrappedTable*>& inOrder, int boxes) {
    int emptySlots = 0;
    for (WrappedTable* wrapped : inOrder) {
        // Tables with 2, 3 and 4 empty slots and a worker with 4 boxes: after two tables the sum
        // is 5, so the third stays free for another worker. With no boxes nothing is chosen and
        // the result is 0.
        if (emptySlots >= boxes)
            break;
        task.Tables.push_back(wrapped->Table);
        emptySlots += wrapped->Table->GetFreeSpace();
        wrapped->LastHandleTime = Clock::UtcNow();
    }
    return emptySlots;
}

void ProductsWarehouseWorkerWorkspace::CompleteTask(const std::string& id) {
    std::erase_if(_currentTasks, [&](const auto& task) { return task->Id == id; });
}

} // namespace Root::ShopProduction::Store::Models::WorkerWorkspaces
