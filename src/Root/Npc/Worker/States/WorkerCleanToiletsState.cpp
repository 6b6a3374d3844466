#include "Root/Npc/Worker/States/WorkerCleanToiletsState.h"

#include "Root/Production/Producer.h"
#include "Root/Production/TrashController.h"
#include "Root/ToiletProduction/ToiletStallController.h"

namespace Root::Npc::Worker::States {

using enum Tasks::CleanToiletsWorkerTask::TaskState;

namespace {

/// Tells the stalls that are still to be cleaned after the current one.
auto IsStillToDo(const Tasks::CleanToiletsWorkerTask& task) {
    return [&task](const auto& stall) { return stall != task.CurrentToiletStall && stall->IsDirty(); };
}

} // namespace

void WorkerCleanToiletsState::Step(Job& task, float) {
    if (task.State == GoingToTrash) {
        if (!IsCarrying())
            Finish();
    } else if (!task.CurrentToiletStall->IsDirty()) {
        Decide(task);
    } else if (task.State == GoingToTarget && IsReached(1)) {
        task.State = WaitForTarget;
        StopToLoad(ItemTypes::ToiletTrash);
    } else if (task.State == WaitForTarget && Worker().RoomFor(ItemTypes::ToiletTrash) <= 0 &&
               !task.CurrentToiletStall->trashProducer->IsEmpty()) {
        // The stack was filled from the stall next door. Waiting for this one to be clean would never end.
        Decide(task);
    }
}

void WorkerCleanToiletsState::GoToNextStall(Job& task) {
    if (task.CurrentToiletStall)
        task.ToiletStalls = Filtered(task.ToiletStalls, IsStillToDo(task));
    if (!task.ToiletStalls.empty())
        task.CurrentToiletStall = Nearest(task.ToiletStalls, Worker().Position());
    task.State = GoingToTarget;
    WalkTo(task.CurrentToiletStall->workerCleanPosition);
}

void WorkerCleanToiletsState::Decide(Job& task) {
    Stack().AllowedToAddTypes.reset();
    if (Worker().RoomFor(ItemTypes::ToiletTrash) > 0 &&
        std::ranges::any_of(task.ToiletStalls, IsStillToDo(task))) {
        GoToNextStall(task);
        return;
    }
    task.State = GoingToTrash;
    if (IsCarrying())
        WalkToDump(task.Trash);
    else
        Finish();
}

} // namespace Root::Npc::Worker::States
