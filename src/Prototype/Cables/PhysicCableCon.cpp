/*
 * Adds plugging and unplugging to a liftable's pick-up and drop, choosing the target from what the
 * holder has selected at the moment of the drop.
 */
#include "Prototype/Cables/PhysicCableCon.h"

namespace Prototype::Cables {

namespace {
constexpr float ParkingDistance = 0.2f;
}

void PhysicCableCon::Awake() {
    Liftable::Awake();
    _connector = Get<Connector>();
}

void PhysicCableCon::PickUp(Interactions::IObjectHolder& holder, Layer layer) {
    Liftable::PickUp(holder, layer);
    _connector->Disconnect();
}

void PhysicCableCon::Drop() {
    // An occupied target changes nothing, and the plug is let go where it is.
    if (Connector* target = AimedAt()) {
        if (_connector->CanConnect(*target))
            target->Connect(_connector);
        else if (!target->IsConnected())
            _connector->LineUpWith(*target, ParkingDistance);
    }
    // Comes last, because `AimedAt` needs the holder.
    Liftable::Drop();
}

Connector* PhysicCableCon::AimedAt() const {
    const Ref<Interactable> selected = ObjectHolder() ? ObjectHolder()->SelectedObject() : nullptr;
    return selected ? selected->Find<Connector>() : nullptr;
}

} // namespace Prototype::Cables
