#pragma once

#include "Root/Npc/Customer/Tasks/CustomerTask.h"
#include "Root/Npc/Customer/Tasks/HotDogsOrder.h"

namespace Root::Cafe {
class CafeTableSeatPlaceController;
class CafeZoneController;
} // namespace Root::Cafe

namespace Root::Npc::Customer::Tasks {

enum class CustomerCafeTaskState { GoingToCashier, WaitingForOrder, GoingToTable, PrepareToEating, Eating };

/// Buy hot dogs at the cafe's cashier, and eat them at a table.
struct CustomerCafeTask : CustomerTask, HotDogsOrder {
    /// Set by the table.
    bool IsCompletedEat = false;
    CustomerCafeTaskState State = CustomerCafeTaskState::GoingToCashier;
    /// None until the cashier has found the customer a seat.
    Ref<Cafe::CafeTableSeatPlaceController> SeatPlace;
    Ref<Cafe::CafeZoneController> CafeZone;
};

} // namespace Root::Npc::Customer::Tasks
