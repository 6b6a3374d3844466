#pragma once

#include "Root/Npc/Worker/Tasks/CleanToiletsWorkerTask.h"
#include "Root/Npc/Worker/Workspaces/WorkerWorkspace.h"

namespace Root::ToiletProduction {

class ToiletController;

/// Sends one worker at a time to as many dirty stalls as it can carry the trash of.
class ToiletWorkerWorkspace : public Npc::Worker::Workspaces::WorkerWorkspace {
public:
    explicit ToiletWorkerWorkspace(Ref<ToiletController> toiletController)
        : _toiletController(std::move(toiletController)) {}

    bool HaveWork() override { return CanCleanToilet(); }
    void AssignTasks(Workers freeWorkers) override;
    bool CanCleanToilet() const { return !UnassignedDirtyStalls().empty(); }

private:
    std::vector<Ref<ToiletStallController>> UnassignedDirtyStalls() const;
    void AssignMoveTrashTasks(const Workers& workers);

    Ref<ToiletController> _toiletController;
    std::vector<std::shared_ptr<Npc::Worker::Tasks::CleanToiletsWorkerTask>> _currentTrashTasks;
};

} // namespace Root::ToiletProduction
