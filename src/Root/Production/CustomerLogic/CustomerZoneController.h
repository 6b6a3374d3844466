#pragma once

#include "Root/Npc/Customer/Tasks/CustomerTask.h"

namespace Root::Production::CustomerLogic {

using CustomerTaskPtr = std::shared_ptr<Npc::Customer::Tasks::CustomerTask>;

/// A place that walking customers visit: the shop, the toilets, the cafe.
class CustomerZoneController : public Component {
public:
    /// Whether the zone may be offered a customer now. It can still refuse.
    virtual bool CanAssignTask() const = 0;
    /// Books a visit for one customer; none when it cannot.
    virtual CustomerTaskPtr TryGetAccessTask() = 0;
    /// Whether the zone takes this customer after another zone.
    virtual bool CanHandleCustomer(const Npc::Customer::CustomerController&) const { return false; }
};

} // namespace Root::Production::CustomerLogic
