/*
 * Admits customers to the cafe and finds them seats. TryGetAccessTask makes a task while the
 * cashier's line has room, and the task stays in _activeTasks until its completion tags the
 * customer, whom CanHandleCustomer then turns away.
 */
#include "Root/Cafe/CafeZoneController.h"

#include "Root/Cafe/CafeCashierController.h"
#include "Root/Cafe/CafeTableController.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Cafe {

using enum CafeTableSeatPlaceStatus;

namespace {

constexpr std::string_view VisitedTag = "visited-cafe";

} // namespace

void CafeZoneController::RegisterTable(CafeTableController& table) {
    _tables.emplace_back(table);
}

bool CafeZoneController::CanAssignTask() const {
    using enum Npc::Customer::Tasks::CustomerCafeTaskState;
    // Customers past these two states stay in _activeTasks but take no place in the line. With a
    // maxQueue of 3, two in line let a third in, and a fourth has to wait.
    const auto isInLine = [](const auto& task) {
        return task->State == GoingToCashier || task->State == WaitingForOrder;
    };
    return std::ranges::count_if(_activeTasks, isInLine) < cashierController->maxQueue;
}

bool CafeZoneController::CanHandleCustomer(const Npc::Customer::CustomerController& customer) const {
    return !Contains(customer.Tags(), VisitedTag);
}

Production::CustomerLogic::CustomerTaskPtr CafeZoneController::TryGetAccessTask() {
    if (!CanAssignTask() || !cashierController->GetObject().IsActive())
        return nullptr;
    const auto task = std::make_shared<CafeTask>();
    task->HotDogsCount = Random::Between(2, 4);
    task->CafeZone = this;
    // The handler keeps a raw pointer because a shared one, stored in the task's own event, would
    // make the task keep itself alive.
    task->OnComplete.Add(this, [this, done = task.get()] { CompleteTask(*done); });
    return _activeTasks.emplace_back(task);
}

void CafeZoneController::CompleteTask(const CafeTask& task) {
    task.CustomerController->AssignTag(VisitedTag);
    // This may release the last shared pointer to the task, so the task must not be used
    // afterwards.
    std::erase_if(_activeTasks, [&](const auto& active) { return active.get() == &task; });
}

bool CafeZoneController::TryAssignSeatPlace(CafeTask& task) {
    const auto candidates = Filtered(_tables, [](const auto& table) { return bool(table->FirstSeat(Free)); });
    if (candidates.empty())
        return false;
    auto table = FirstWhere(
        candidates, [](const auto& each) { return each->FirstSeat(Busy) || each->FirstSeat(Reserved); });
    if (!table)
        table = TarvexSdk::ListExtensions::RandomOrDefault(candidates);
    task.SeatPlace = table->FirstSeat(Free);
    // Reserved at once, so that the next call cannot pick the same seat.
    task.SeatPlace->ChangeState(Reserved);
    return true;
}

} // namespace Root::Cafe
