#pragma once

#include "Root/Npc/Common/EntityController.h"
#include "Root/Npc/Worker/WorkerCarryController.h"

namespace Root::UnitsUpgrades {
struct WorkersStats;
}

namespace Root::Npc::Worker {

class BaseWorkersController;

/// A hired worker. Its workers controller gives it tasks; between them it walks back to its waiting place.
class WorkerController : public Common::EntityController {
public:
    WorkerController();

    /// `workerId` is the id of the worker's structure.
    void Init(const std::string& workerId, BaseWorkersController& workersController,
              Ref<SceneObject> defaultPosition);

    const Ref<SceneObject>& DefaultPosition() const { return _defaultPosition; }
    WorkerCarryController& CarryController() const { return *_carryController; }
    /// How many items of the type the worker could take, once a task allowed it.
    int RoomFor(std::string_view itemType) const;

    /// Also withdraws both permissions of the stack.
    void CompleteCurrentTask() override;

private:
    const Common::StateList& States() override { return _states; }
    Common::States::EntityState& IdleState() override { return *_idleState; }
    void OnStart() override;
    void OnUpdateStats();

    Common::StateList _states;
    std::unique_ptr<Common::States::EntityState> _idleState;
    Ref<SceneObject> _defaultPosition;
    /// None until the worker has started.
    Ref<WorkerCarryController> _carryController;
    const UnitsUpgrades::WorkersStats* _workersStats = nullptr;
};

} // namespace Root::Npc::Worker
