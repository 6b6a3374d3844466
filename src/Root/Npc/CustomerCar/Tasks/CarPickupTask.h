#pragma once

#include "Root/Npc/CustomerCar/Tasks/CustomerCarTask.h"

namespace Root::KitchenProduction {
class DeliveryTableController;
}

namespace Root::Npc::CustomerCar::Tasks {

/// Queue at the drive-through for boxes of hot dogs.
struct CarPickupTask : CustomerCarTask {
    Ref<KitchenProduction::DeliveryTableController> DeliveryTableController;
    int BoxesCount = 0;
    int AlreadyTakenCount = 0;

    bool HasAllBoxes() const { return AlreadyTakenCount >= BoxesCount; }
};

} // namespace Root::Npc::CustomerCar::Tasks
