#include "Root/Npc/Worker/States/WorkerMoveProductsToTableState.h"

#include "Engine/Navigation/PathAgent.h"
#include "Root/Helpers/DistanceHelper.h"
#include "Root/Production/TrashController.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/ShopProduction/Store/Models/WorkerWorkspaces/ProductsWarehouseWorkerWorkspace.h"
#include "Root/ShopProduction/Store/ProductTableController.h"

namespace Root::Npc::Worker::States {

using enum Tasks::MoveBoxesOnTablesWorkerTask::TaskState;

void WorkerMoveProductsToTableState::Enter(Job& task) {
    WalkTo(task.Warehouse);
}

void WorkerMoveProductsToTableState::Step(Job& task, float) {
    if (task.State == GoingToWarehouse && HasArrivedAt(*task.Warehouse)) {
        task.State = WaitForBoxes;
        StopToLoad(ItemTypes::Product);
    }
    if (task.State == WaitForBoxes && (Stack().CheckCapacity(ItemTypes::Product) <= 0 ||
                                       Stack().GetObjectsCountInHands() >= task.MaxBoxesCount))
        GoToTables(task);
    if (task.State == GoingToTables)
        ApproachTables(task);
    if (task.State == UnpackProducts)
        Unpack(task);
    if (task.State == GoingToTrash && !IsCarrying())
        FinishJob(task);
}

void WorkerMoveProductsToTableState::ApproachTables(Job& task) {
    const auto isFull = [](const auto& table) { return table->GetFreeSpace() == 0; };
    const bool isFirstFull = !task.Tables.empty() && isFull(task.Tables.front());
    std::erase_if(task.Tables, isFull);
    if (isFirstFull)
        GoToTables(task);

    if (!task.Tables.empty()) {
        if (HasArrivedAt(*task.Tables.front())) {
            task.State = UnpackProducts;
            StopToUnload(ItemTypes::Product);
        }
    } else if (!IsCarrying()) {
        FinishJob(task);
    } else if (task.Workspace->TryGetNewTables(task)) {
        GoToTables(task);
    } else {
        task.State = GoingToTrash;
        WalkToDump(task.Trashes.at(0));
    }
}

void WorkerMoveProductsToTableState::Unpack(Job& task) {
    if (!IsCarrying() || task.Tables.empty()) {
        FinishJob(task);
    } else if (task.Tables.front()->GetFreeSpace() == 0) {
        task.Tables.erase(task.Tables.begin());
        GoToTables(task);
    }
}

void WorkerMoveProductsToTableState::GoToTables(Job& task) {
    Stack().DenyAll();
    task.State = GoingToTables;
    if (!task.Tables.empty())
        WalkTo(task.Tables.front());
}

void WorkerMoveProductsToTableState::FinishJob(const Job& task) {
    task.Workspace->CompleteTask(task.Id);
    Finish();
}

bool WorkerMoveProductsToTableState::HasArrivedAt(const Component& station) const {
    return Worker().PathAgent()->ReachedEndOfPath() &&
           Helpers::DistanceHelper::IsDistanceLess(Worker().GetObject(), station.GetObject(), 2);
}

} // namespace Root::Npc::Worker::States
