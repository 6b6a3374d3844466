#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

namespace Root::KitchenProduction {
class GrillController;
}

namespace Root::Npc::Worker::Tasks {

enum class MoveHotDogsWorkerTaskState { GoingToGrill, WaitForGrill, GoingToTarget, WaitForTarget };

/// Carry hot dogs from a grill to a counter or the boxing table.
struct MoveHotDogsWorkerTask : WorkerTask {
    Ref<KitchenProduction::GrillController> Grill;
    Ref<SceneObject> Target;
    MoveHotDogsWorkerTaskState State = MoveHotDogsWorkerTaskState::GoingToGrill;
};

} // namespace Root::Npc::Worker::Tasks
