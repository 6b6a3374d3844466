#pragma once

#include "Root/Npc/Common/EntityController.h"
#include "Root/Npc/Customer/States/CustomerIdleState.h"

#include <optional>

namespace Engine {
class RigidBody;
}

namespace Root::Npc::CustomerCar::Tasks {
struct CarParkingTask;
}

namespace Root::Npc::Worker {
class WorkerCarryController;
}

namespace Root::Npc::Customer {

/// A passenger of a parked car, who walks from zone to zone and then back.
class CustomerController : public Common::EntityController {
public:
    bool IsVisitedShop = false;
    bool IsVisitedToilet = false;
    /// Of the car that the customer came with, if any.
    std::shared_ptr<CustomerCar::Tasks::CarParkingTask> CarParkingTask;
    /// Where a customer without a car leaves.
    std::optional<Vec3> GenerationPosition;

    CustomerController();

    /// The marks that zones leave on a customer when a visit ends.
    const std::vector<std::string>& Tags() const { return _tags; }
    void AssignTag(std::string_view tag);

    Worker::WorkerCarryController& CarryController() const;

    void BlockAnyMovement();
    void UnblockAnyMovement();
    void CompleteCurrentTask() override;

private:
    const Common::StateList& States() override { return _states; }
    Common::States::EntityState& IdleState() override { return _idleState; }
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;

    Common::StateList _states;
    Customer::States::CustomerIdleState _idleState;
    std::vector<std::string> _tags;
    Ref<Worker::WorkerCarryController> _carryController;
    Ref<RigidBody> _rigidbody;
};

} // namespace Root::Npc::Customer
