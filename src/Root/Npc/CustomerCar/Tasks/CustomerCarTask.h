#pragma once

#include "Root/Npc/Common/Models/EntityTask.h"

namespace Root::Npc::CustomerCar {
class CustomerCarController;
}

namespace Root::Npc::CustomerCar::Tasks {

/// One stop of a car's visit. A station hands the task out before there is a car to carry it.
struct CustomerCarTask : Common::Models::EntityTask {
    Ref<CustomerCarController> CarController;
};

} // namespace Root::Npc::CustomerCar::Tasks
