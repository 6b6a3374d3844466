#pragma once

#include "Root/Npc/Worker/Tasks/MoveHotDogsBoxesWorkerTask.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsWorkerTask.h"
#include "Root/Npc/Worker/Workspaces/WorkerWorkspace.h"

namespace Root::KitchenProduction {

class GrillController;
class KitchenController;

/// Has hot dogs carried from the grills, and, half as often, boxes to the drive-through. One job at a time.
class KitchenWorkerWorkspace : public Npc::Worker::Workspaces::WorkerWorkspace {
public:
    explicit KitchenWorkerWorkspace(Ref<KitchenController> kitchen) : _kitchen(std::move(kitchen)) {}

    bool HaveWork() override { return !StockedGrills().empty() || HasBoxes(); }
    void AssignTasks(Workers freeWorkers) override;

private:
    std::vector<Ref<GrillController>> StockedGrills() const;
    bool HasBoxes() const;
    /// The emptiest of the open targets that could take a load from any of the workers, or none.
    Ref<Production::Producer> ChooseTarget(const Workers& workers) const;
    bool CanHandleGrills(const Workers& workers) const;
    bool CanHandleBoxes(const Workers& workers) const;
    void AssignGrillTasks(const Workers& workers);
    void AssignBoxesTasks(const Workers& workers);

    Ref<KitchenController> _kitchen;
    std::vector<std::shared_ptr<Npc::Worker::Tasks::MoveHotDogsWorkerTask>> _grillTasks;
    std::vector<std::shared_ptr<Npc::Worker::Tasks::MoveHotDogsBoxesWorkerTask>> _boxTasks;
};

} // namespace Root::KitchenProduction
