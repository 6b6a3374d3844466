#pragma once

#include "Root/Production/CustomerLogic/CustomerZoneController.h"

namespace Root::Npc::CustomerCar::Tasks {
struct CarParkingTask;
}

namespace Root::Production::CustomerLogic {

/// Lets the passengers of parked cars out, and routes them from zone to zone and home.
class CustomersManagementController : public Component {
public:
    using Customers = std::vector<Ref<Npc::Customer::CustomerController>>;

    Template customerTemplate;
    std::vector<Ref<CustomerZoneController>> customerZones;

    /// One attempt for each passenger. Returns those that got out; none when no zone would have any.
    Customers TryCreateCustomers(const std::shared_ptr<Npc::CustomerCar::Tasks::CarParkingTask>& carTask);
    /// A customer within 1 of the point, with that task.
    Npc::Customer::CustomerController& GenerateCustomer(Vec3 generationPoint, const CustomerTaskPtr& task);
    /// Gives the customer of a task that has just been completed its next one.
    virtual void GetNextTask(const Npc::Customer::Tasks::CustomerTask& task);

protected:
    /// After a zone has given a passenger its first task, before the customer is made.
    virtual void AfterTaskAssigned(Npc::Customer::Tasks::CustomerTask&,
                                   const Npc::CustomerCar::Tasks::CarParkingTask&) {}

    /// Sends the customer of a finished task on to `next`, or home when there is none.
    static void SendOn(const Npc::Customer::Tasks::CustomerTask& finished, CustomerTaskPtr next);

private:
    /// Books a visit at one zone drawn among those that are open to the customer, or to a new one.
    CustomerTaskPtr TryBookRandomZone(const Npc::Customer::CustomerController* customer) const;
};

} // namespace Root::Production::CustomerLogic
