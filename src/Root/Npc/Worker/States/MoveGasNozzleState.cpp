#include "Root/Npc/Worker/States/MoveGasNozzleState.h"

#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasNozzleController.h"
#include "Root/GasProduction/GasPumpHolderController.h"

namespace Root::Npc::Worker::States {

using enum Tasks::MoveGasNozzleTask::TaskType;

void MoveGasNozzleState::Enter(Job& task) {
    WalkTo(task.Type == MoveToCar ? task.GasPumpHolderController->defaultPosition
                                  : task.CarFuellerController->nozzlePosition);
}

void MoveGasNozzleState::Step(Job& task, float) {
    if (task.Type == MoveToCar)
        BringToCar(task);
    else
        BringBack(task);
}

void MoveGasNozzleState::BringToCar(Job& task) {
    const auto& hole = task.CarFuellerController;
    if (!hole || hole->IsBusy()) {
        ReturnNozzle(task);
    } else if (!IsReached(1)) {
        return;
    } else if (!Stack().CurrentHandItem()) {
        task.GasPumpHolderController->TakeOrReleaseGasNozzle(Stack(), false);
        WalkTo(hole->nozzlePosition);
    } else {
        hole->TakeOrReleaseGasNozzle(Stack(), false);
        Finish();
    }
}

void MoveGasNozzleState::BringBack(Job& task) {
    // The car drives off as soon as the nozzle is out, and may be gone before the worker is back at the
    // holder.
    const auto& hole = task.CarFuellerController;
    const bool isHolding = bool(Stack().CurrentHandItem());
    if (!isHolding && !(hole && hole->IsBusy())) {
        Finish();
    } else if (!IsReached(1)) {
        return;
    } else if (isHolding) {
        HolderOfHeldNozzle().TakeOrReleaseGasNozzle(Stack(), false);
        Finish();
    } else {
        hole->TakeOrReleaseGasNozzle(Stack(), false);
        ReturnNozzle(task);
    }
}

void MoveGasNozzleState::ReturnNozzle(Job& task) {
    if (!Stack().CurrentHandItem()) {
        Finish();
        return;
    }
    WalkTo(HolderOfHeldNozzle().defaultPosition);
    task.Type = MoveBack;
}

GasProduction::GasPumpHolderController& MoveGasNozzleState::HolderOfHeldNozzle() const {
    const auto* nozzle = GasProduction::GasNozzleController::HeldBy(Stack());
    if (!nozzle || !nozzle->Holder())
        throw InvalidOperationError("Nozzle holder is null, cannot return it back");
    return *nozzle->Holder();
}

} // namespace Root::Npc::Worker::States
