#include "Root/Npc/CustomerCar/States/CustomerCarState.h"

namespace Root::Npc::CustomerCar::States {

bool CustomerCarState::TryStopAt(const SceneObject& carPosition) const {
    if (!Entity().IsReachedTarget(1))
        return false;
    Entity().Rotate(carPosition.Rotation(), 0.3f);
    Entity().StopMoving();
    return true;
}

} // namespace Root::Npc::CustomerCar::States
