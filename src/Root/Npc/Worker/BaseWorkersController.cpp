#include "Root/Npc/Worker/BaseWorkersController.h"

#include "Root/Npc/Worker/WorkerController.h"

namespace Root::Npc::Worker {

void BaseWorkersController::RegisterWorker(WorkerController& worker) {
    _workers.emplace_back(worker);
}

void BaseWorkersController::Update() {
    if (_timeFromLastCheck.Tick(0.1f))
        Dispatch();
}

void BaseWorkersController::Dispatch() {
    auto freeWorkers = Filtered(
        _workers, [](const auto& worker) { return worker->GetObject().IsActive() && worker->IsFree(); });
    if (freeWorkers.empty())
        return;
    WorkspaceList longestWaitingFirst = _workspaces;
    std::ranges::stable_sort(longestWaitingFirst, {}, &Workspaces::WorkerWorkspace::LastHandleTime);
    if (const auto workspace = FirstWhere(longestWaitingFirst, &Workspaces::WorkerWorkspace::HaveWork)) {
        workspace->MarkAsHandled();
        workspace->AssignTasks(std::move(freeWorkers));
    }
}

} // namespace Root::Npc::Worker
