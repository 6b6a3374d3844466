#pragma once

#include "Root/Npc/Worker/BaseWorkersController.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"

namespace Root::Npc::Worker {

/// Ties a worker to the structure that hires it, and to its station.
class WorkerUnlockerController : public Component {
public:
    std::string workerId;
    Ref<BaseWorkersController> workersController;
    Ref<SceneObject> defaultPosition;
    Ref<WorkerController> workerController;
    /// Shows the worker once the structure is bought.
    Ref<StructureUpgrades::ProductionStructureUnlockController> unlockerController;

private:
    void Awake() override { unlockerController->structureId = workerId; }
    void Start() override { workerController->Init(workerId, *workersController, defaultPosition); }
};

} // namespace Root::Npc::Worker
