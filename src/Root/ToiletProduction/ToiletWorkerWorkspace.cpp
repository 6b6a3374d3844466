/*
 * Finds dirty stalls that no running task covers and sends a worker to clean them. The list of
 * current tasks is what keeps two workers from the same stall, so each new task has to be kept
 * there until it completes.
 */
#include "Root/ToiletProduction/ToiletWorkerWorkspace.h"

#include "Root/Common/ItemTypes.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "Root/ToiletProduction/ToiletController.h"
#include "Root/ToiletProduction/ToiletStallController.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::ToiletProduction {

using namespace TarvexSdk::ListExtensions;

std::vector<Ref<ToiletStallController>> ToiletWorkerWorkspace::UnassignedDirtyStalls() const {
    return Filtered(_toiletController->ToiletStallControllers(), [&](const auto& stall) {
        const auto listsIt = [&](const auto& task) { return Contains(task->ToiletStalls, stall); };
        return stall->IsDirty() && std::ranges::none_of(_currentTrashTasks, listsIt);
    });
}

void ToiletWorkerWorkspace::AssignTasks(Workers freeWorkers) {
    // Without a dirty stall to clean, a worker would get a task with an empty list.
    if (CanCleanToilet())
        AssignMoveTrashTasks(freeWorkers);
}

void ToiletWorkerWorkspace::AssignMoveTrashTasks(const Workers& workers) {
    const auto worker = RandomOrDefault(WithRoomFor(workers, ItemTypes::ToiletTrash));
    if (!worker)
        return;
    const auto task = std::make_shared<Npc::Worker::Tasks::CleanToiletsWorkerTask>();
    task->Trash = RandomOrDefault(_toiletController->trashes);
    // The worker's room is the limit: with room for 2 and five dirty stalls, three are left for a
    // later call.
    task->ToiletStalls = Randoms(Shuffle(UnassignedDirtyStalls()), worker->RoomFor(ItemTypes::ToiletTrash));
    worker->AddTasks(true, task);
    KeepUntilComplete(this, _currentTrashTasks, task);
}

} // namespace Root::ToiletProduction
