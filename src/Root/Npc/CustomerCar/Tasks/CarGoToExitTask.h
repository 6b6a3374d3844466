#pragma once

#include "Root/Npc/CustomerCar/Tasks/CustomerCarTask.h"

namespace Root::Npc::CustomerCar::Tasks {

/// Drive away.
struct CarGoToExitTask : CustomerCarTask {
    Ref<SceneObject> ExitPoint;
};

} // namespace Root::Npc::CustomerCar::Tasks
