/*
 * Declares the workspace through which cafe workers get trips from dirty tables to a bin.
 */
#pragma once

#include "Root/Npc/Worker/Tasks/MoveFromProducerWorkerTask.h"
#include "Root/Npc/Worker/Workspaces/WorkerWorkspace.h"

namespace Root::Cafe {

class CafeTableController;
class CafeZoneController;

/// Has the tables cleared, those that have been dirty longest first.
class CafeTablesWorkerWorkspace : public Npc::Worker::Workspaces::WorkerWorkspace {
public:
    explicit CafeTablesWorkerWorkspace(Ref<CafeZoneController> zone) : _cafeZoneController(std::move(zone)) {}

    bool HaveWork() override { return !UnassignedDirtyTables().empty(); }
    void AssignTasks(Workers freeWorkers) override;

private:
    std::vector<Ref<CafeTableController>> UnassignedDirtyTables() const;

    Ref<CafeZoneController> _cafeZoneController;
    // Trips handed out and not yet complete. A table whose trashProducer is listed in one of them
    // does not count as work, even while it still holds leftovers.
    std::vector<std::shared_ptr<Npc::Worker::Tasks::MoveFromProducerWorkerTask>> _currentTasks;
};

} // namespace Root::Cafe
