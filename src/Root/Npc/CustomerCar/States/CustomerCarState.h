#pragma once

#include "Root/Npc/Common/States/StateFor.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"

namespace Root::Npc::CustomerCar::States {

/// How a car carries out one kind of task.
class CustomerCarState : public Common::States::EntityState {
public:
    /// Null when the entity is not a car.
    CustomerCarController* Car() const { return dynamic_cast<CustomerCarController*>(&Entity()); }

protected:
    /// Once the car has arrived at a pump's or a parking line's car point: stops it, and turns it as the
    /// point is turned. False until then.
    bool TryStopAt(const SceneObject& carPosition) const;
};

} // namespace Root::Npc::CustomerCar::States
