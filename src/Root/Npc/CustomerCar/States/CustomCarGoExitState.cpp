/*
 * Drives a car to the exit and removes it on arrival, or earlier if it hardly moves between two
 * timed checks.
 */
#include "Root/Npc/CustomerCar/States/CustomCarGoExitState.h"

#include "Root/Car/CarRoutesManager.h"

namespace Root::Npc::CustomerCar::States {
namespace {

constexpr float ExitReach = 5;
/// A car that covers less than this distance in this time is stuck.
constexpr float StuckDistance = 1;
constexpr float StuckSeconds = 3;

} // namespace

void CustomCarGoExitState::Enter(Tasks::CarGoToExitTask& task) {
    Entity().MoveToTarget(task.ExitPoint->Position());
    _lastPosition = Entity().Position();
}

void CustomCarGoExitState::Step(Tasks::CarGoToExitTask&, float) {
    if (Entity().IsReachedTarget(ExitReach))
        return Remove();
    if (!_timeLeft.Tick(StuckSeconds))
        return;
    const Vec3 position = Entity().Position();
    // The exchange returns the position of the previous check and stores the new one. A car that
    // got 0.4 further since then is below 1, so it is counted as stuck and removed.
    if (Distance(position, std::exchange(_lastPosition, position)) < StuckDistance) {
        Root::Car::CarRoutesManager::CountStuckCar();
        Remove();
    }
}

void CustomCarGoExitState::Remove() {
    // The task is completed while the car still exists.
    Entity().CompleteCurrentTask();
    Entity().GetObject().Destroy();
}

} // namespace Root::Npc::CustomerCar::States
