#pragma once

#include "Root/Prelude.h"

namespace Root::Npc::Worker {
class WorkerController;
}

namespace Root::Npc::Worker::Workspaces {

/// One kind of work at a station. It says whether there is any, and turns free workers into tasks.
class WorkerWorkspace : public Object {
public:
    using Workers = std::vector<Ref<WorkerController>>;

    virtual bool HaveWork() = 0;
    /// Decides how many of them get a task.
    virtual void AssignTasks(Workers freeWorkers) = 0;

    /// The earliest of all times until the workspace has been served.
    UtcTime LastHandleTime() const { return _lastHandleTime; }
    void MarkAsHandled() { _lastHandleTime = Clock::UtcNow(); }

protected:
    static Workers WithRoomFor(const Workers& workers, std::string_view itemType);

private:
    UtcTime _lastHandleTime = UtcTime::min();
};

} // namespace Root::Npc::Worker::Workspaces
