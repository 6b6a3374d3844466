#include "Root/Npc/Worker/States/WorkerMoveProductsState.h"

#include "Root/Production/Producer.h"
#include "Root/Production/TrashController.h"

namespace Root::Npc::Worker::States {

using enum Tasks::MoveProductsTask::TaskState;

void WorkerMoveProductsState::Step(Job& task, float) {
    if (task.State == GoingToLoading || task.State == WaitForLoading)
        Load(task);
    else if (task.State != GoingToUnloading && !IsCarrying())
        Finish();
    else if (task.State != GoingToTrash)
        Unload(task);
}

void WorkerMoveProductsState::Load(Job& task) {
    const bool isLoaded =
        Stack().CheckCapacity(task.ProductType) <= 0 ||
        (task.MaxProductsCount && Stack().GetObjectsCountInHands() >= *task.MaxProductsCount);
    if (task.State == WaitForLoading && isLoaded) {
        GoToUnloading(task);
    } else if (!task.WaitForFullLoad && task.LoadingTargets.front()->IsEmpty()) {
        task.LoadingTargets.erase(task.LoadingTargets.begin());
        GoToLoading(task);
    } else if (task.State == GoingToLoading && IsReached(1)) {
        task.State = WaitForLoading;
        StopToLoad(task.ProductType);
    }
}

void WorkerMoveProductsState::Unload(Job& task) {
    if (!task.WaitForFullUnload && task.UnloadingTargets.front()->IsFull()) {
        task.UnloadingTargets.erase(task.UnloadingTargets.begin());
        GoToUnloading(task);
    } else if (task.State == GoingToUnloading && IsReached(2)) {
        task.State = WaitForUnloading;
        StopToUnload(task.ProductType);
    }
}

void WorkerMoveProductsState::GoToLoading(Job& task) {
    if (task.LoadingTargets.empty()) {
        GoToUnloading(task);
        return;
    }
    task.State = GoingToLoading;
    Stack().DenyAll();
    WalkTo(task.LoadingTargets.front());
}

void WorkerMoveProductsState::GoToUnloading(Job& task) {
    // Or the worker would go on loading as it leaves, beyond the most that the job allows.
    Stack().AllowedToAddTypes.reset();
    if (!IsCarrying()) {
        Finish();
    } else if (task.UnloadingTargets.empty()) {
        task.State = GoingToTrash;
        WalkToDump(Nearest(task.Trashes, Worker().Position()));
    } else {
        task.State = GoingToUnloading;
        WalkTo(task.UnloadingTargets.front());
    }
}

} // namespace Root::Npc::Worker::States
