#pragma once

#include "Root/Npc/Worker/Workspaces/WorkerWorkspace.h"

namespace Root::Npc::Worker {

/// A station's foreman. Ten times a second it gives its free workers to the workspace that has waited
/// longest.
class BaseWorkersController : public Component {
public:
    void RegisterWorker(WorkerController& worker);

protected:
    using WorkspaceList = std::vector<std::shared_ptr<Workspaces::WorkerWorkspace>>;

    /// Of workspaces that have waited equally long, the earlier in this list is served first.
    virtual WorkspaceList CreateWorkspaces() = 0;

private:
    void Start() override { _workspaces = CreateWorkspaces(); }
    void Update() override;
    void Dispatch();

    WorkspaceList _workspaces;
    Workspaces::WorkerWorkspace::Workers _workers;
    Timer _timeFromLastCheck;
};

} // namespace Root::Npc::Worker
