/*
 * Serves the first cafe customer in two stages, first the hot dogs and then a seat, and shows an
 * indicator while no seat is found.
 */
#include "Root/Cafe/CafeCashierController.h"

#include "Root/Cafe/CafeZoneController.h"
#include "Root/UI/SceneUI/SceneUIController.h"

namespace Root::Cafe {

void CafeCashierController::OnStart() {
    HotDogsCashierController::OnStart();
    _noFreeTableUIController =
        UI::SceneUI::SceneUIController::Instance().CreateNoSeatsIndicator(*counterTablePosition);
    ChangeNoFreeTableIndicator(false);
}

void CafeCashierController::GiveHotDogToCustomer(CafeTask& task) {
    if (!task.IsHandedOver())
        HandOverHotDog(*this, task, *task.CustomerController);
    // Asked again because one handover may not complete the order.
    if (!task.IsHandedOver())
        return;
    const bool hasSeat = task.CafeZone->TryAssignSeatPlace(task);
    ChangeNoFreeTableIndicator(!hasSeat);
    // Without a seat the task stays current, so the next call skips the handover and tries for a
    // seat again.
    if (hasSeat)
        CompleteCurrentTask();
}

} // namespace Root::Cafe
