/*
 * Finds tables with leftovers that no running task covers, and gives one worker a single trip to
 * empty as many as there is room for. The tasks kept in _currentTasks are what stops
 * UnassignedDirtyTables from offering the same table twice.
 */
#include "Root/Cafe/CafeTablesWorkerWorkspace.h"

#include "Root/Cafe/CafeTableController.h"
#include "Root/Cafe/CafeZoneController.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "Root/Production/Producer.h"
#include "Root/Production/TrashController.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Cafe {

std::vector<Ref<CafeTableController>> CafeTablesWorkerWorkspace::UnassignedDirtyTables() const {
    return Filtered(_cafeZoneController->Tables(), [&](const auto& table) {
        const auto coversIt = [&](const auto& task) {
            return Contains(task->Producers, table->trashProducer);
        };
        return !table->trashProducer->IsEmpty() && std::ranges::none_of(_currentTasks, coversIt);
    });
}

void CafeTablesWorkerWorkspace::AssignTasks(Workers freeWorkers) {
    auto tables = UnassignedDirtyTables();
    if (tables.empty())
        return;
    std::ranges::stable_sort(tables, {}, [](const auto& table) { return table->DirtyTime(); });
    // The table that has waited longest decides who goes: the nearest free worker with room for
    // its leftovers.
    const auto worker = Nearest(WithRoomFor(freeWorkers, ItemTypes::FoodTrash), tables.front()->Position());
    if (!worker)
        return;

    const auto task = std::make_shared<Npc::Worker::Tasks::MoveFromProducerWorkerTask>();
    task->Target = TarvexSdk::ListExtensions::RandomOrDefault(_cafeZoneController->trashes)->interactionPoint;
    task->ProductType = ItemTypes::FoodTrash;
    // Room is checked before a table is added, so the last one may exceed it: with room for 5 and
    // tables of 3, 4 and 2, the first two are taken and room ends at -2.
    int room = worker->RoomFor(ItemTypes::FoodTrash);
    for (auto table = tables.begin(); room > 0 && table != tables.end(); ++table)
        room -= task->Producers.emplace_back((*table)->trashProducer)->GetUsedSpace();
    worker->AddTasks(true, task);
    KeepUntilComplete(this, _currentTasks, task);
}

} // namespace Root::Cafe
