/*
 * Runs a hired worker on top of the shared entity logic: it supplies the task states and the idle
 * state, and copies speed and capacity from the worker's stats. Init brings the stats and OnStart
 * finds the stack; both then call OnUpdateStats, as does each later stats update. Ending a task
 * also closes the stack.
 */
#include "Root/Npc/Worker/WorkerController.h"

#include "Engine/Navigation/PathAgent.h"
#include "Root/Npc/Worker/BaseWorkersController.h"
#include "Root/Npc/Worker/States/MoveGasNozzleState.h"
#include "Root/Npc/Worker/States/WorkerCleanToiletsState.h"
#include "Root/Npc/Worker/States/WorkerHotDogsBoxesState.h"
#include "Root/Npc/Worker/States/WorkerHotDogsState.h"
#include "Root/Npc/Worker/States/WorkerIdleState.h"
#include "Root/Npc/Worker/States/WorkerMoveFromProducerState.h"
#include "Root/Npc/Worker/States/WorkerMoveProductsState.h"
#include "Root/Npc/Worker/States/WorkerMoveProductsToTableState.h"
#include "Root/Progress/MapsManager.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"

namespace Root::Npc::Worker {

using namespace Worker::States;

WorkerController::WorkerController()
    : _states(Common::MakeStates<WorkerMoveProductsToTableState, WorkerHotDogsState, WorkerHotDogsBoxesState,
                                 WorkerMoveProductsState, WorkerCleanToiletsState, MoveGasNozzleState,
                                 WorkerMoveFromProducerState>()),
      _idleState(std::make_unique<WorkerIdleState>()) {}

void WorkerController::Init(const std::string& workerId, BaseWorkersController& workersController,
                            Ref<SceneObject> defaultPosition) {
    auto& stats =
        UnitsUpgrades::EntityStatsManager::GetWorkerStats(workerId, Progress::MapsManager::CurrentMap().Id());
    // Only the address is kept, so the stats object must outlive its use here.
    _workersStats = &stats;
    stats.UpdateEvent.Add(this, &WorkerController::OnUpdateStats);
    OnUpdateStats();
    workersController.RegisterWorker(*this);
    _defaultPosition = std::move(defaultPosition);
}

void WorkerController::OnStart() {
    _carryController = Get<WorkerCarryController>();
    OnUpdateStats();
}

void WorkerController::OnUpdateStats() {
    // Init and OnStart may come in either order: the first call returns here, the second applies
    // the values.
    if (!_workersStats || !_carryController)
        return;
    PathAgent()->maxSpeed = _workersStats->Speed;
    _carryController->capacity = _workersStats->Capacity;
}

int WorkerController::RoomFor(std::string_view itemType) const {
    // A worker that has not started has no stack yet and reports no room.
    return _carryController ? _carryController->CheckCapacityWithoutTypeLimits(itemType) : 0;
}

void WorkerController::CompleteCurrentTask() {
    // Withdrawn before the base call, so that a permission set during that call is not wiped.
    CarryController().DenyAll();
    EntityController::CompleteCurrentTask();
}

} // namespace Root::Npc::Worker
