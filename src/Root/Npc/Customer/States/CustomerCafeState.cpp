/*
 * Takes a customer through a cafe visit, from the cashier's queue to the seat, the emptying of the
 * hands and the meal. Progress is kept in the task, and a step makes at most one transition.
 * Several transitions wait for values that are just read here: the order's count, the seat and
 * IsCompletedEat.
 */
#include "Root/Npc/Customer/States/CustomerCafeState.h"

#include "Root/Cafe/CafeCashierController.h"
#include "Root/Cafe/CafeTableSeatPlaceController.h"
#include "Root/Cafe/CafeZoneController.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Npc/Worker/WorkerCarryController.h"

namespace Root::Npc::Customer::States {

using Cafe::CafeTableSeatPlaceStatus;
using Tasks::CustomerCafeTask;
using enum Tasks::CustomerCafeTaskState;

void CustomerCafeState::Enter(CustomerCafeTask& task) {
    Customer().IsVisitedShop = true;
    Customer().MoveToTarget(task.CafeZone->cashierController->GetLastPosition());
}

void CustomerCafeState::Step(CustomerCafeTask& task, float) {
    const auto& seat = task.SeatPlace;
    if (task.State == GoingToCashier && IsReached()) {
        task.State = WaitingForOrder;
        task.CafeZone->cashierController->AddToQueue(CurrentTask());
    } else if (task.State == WaitingForOrder && task.IsHandedOver() && seat) {
        // Both the whole order and a seat are needed: with 2 of 3 hot dogs taken, 1 remains and
        // the customer waits on.
        task.State = GoingToTable;
        Customer().MoveToTarget(seat->seatPosition->Position());
        seat->ReserveSpace(CurrentTask());
    } else if (task.State == GoingToTable && IsReached()) {
        task.State = PrepareToEating;
        SitDown(*seat->seatPosition);
    } else if (task.State == PrepareToEating && !Customer().CarryController().HaveCarryObjects()) {
        task.State = Eating;
        seat->ChangeState(CafeTableSeatPlaceStatus::Busy);
    } else if (task.State == Eating && task.IsCompletedEat) {
        Leave(task);
    }
}

void CustomerCafeState::SitDown(const SceneObject& seat) {
    CustomerController& customer = Customer();
    // PrepareToEating ends when the hands are empty, so the hot dogs must be free to take from
    // here on.
    customer.CarryController().AllowedToFreeTypes = ItemTypes::HotDog;
    customer.StopMoving();
    customer.IsSitting = true;
    customer.BlockAnyMovement();
    customer.Levitate(seat, true, 0.5f);
}

void CustomerCafeState::Leave(CustomerCafeTask& task) {
    task.SeatPlace->ChangeState(CafeTableSeatPlaceStatus::Dirty);
    // Sitting and the block are undone before Finish, which may send the customer on.
    Customer().IsSitting = false;
    Customer().UnblockAnyMovement();
    Finish(task);
}

} // namespace Root::Npc::Customer::States
