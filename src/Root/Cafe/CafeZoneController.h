#pragma once

#include "Root/Npc/Customer/Tasks/CustomerCafeTask.h"
#include "Root/Production/CustomerLogic/CustomerZoneController.h"

namespace Root::Production {
class TrashController;
}

namespace Root::Cafe {

class CafeCashierController;
class CafeTableController;

/// The zone of the cafe's cashier and tables.
class CafeZoneController : public Production::CustomerLogic::CustomerZoneController {
public:
    using CafeTask = Npc::Customer::Tasks::CustomerCafeTask;

    Ref<CafeCashierController> cashierController;
    /// The bins for the tables' leftovers.
    std::vector<Ref<Production::TrashController>> trashes;

    const std::vector<Ref<CafeTableController>>& Tables() const { return _tables; }
    void RegisterTable(CafeTableController& table);

    bool CanAssignTask() const override;
    Production::CustomerLogic::CustomerTaskPtr TryGetAccessTask() override;
    bool CanHandleCustomer(const Npc::Customer::CustomerController& customer) const override;

    /// Reserves a seat, if it can at a table where someone sits already: a meal needs a full table.
    bool TryAssignSeatPlace(CafeTask& task);

private:
    void CompleteTask(const CafeTask& task);

    std::vector<Ref<CafeTableController>> _tables;
    std::vector<std::shared_ptr<CafeTask>> _activeTasks;
};

} // namespace Root::Cafe
