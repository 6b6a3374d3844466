#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

namespace Root::KitchenProduction {
class GrillController;
}

namespace Root::Npc::Worker::Tasks {

/// The last two are for a load that the target would not take: it goes back onto the grill.
enum class MoveHotDogsWorkerTaskState {
    GoingToGrill,
    WaitForGrill,
    GoingToTarget,
    WaitForTarget,
    GoingBackToGrill,
    WaitToPutBack,
};

/// Carry hot dogs from a grill to a counter or the boxing table.
struct MoveHotDogsWorkerTask : WorkerTask {
    Ref<KitchenProduction::GrillController> Grill;
    Ref<SceneObject> Target;
    MoveHotDogsWorkerTaskState State = MoveHotDogsWorkerTaskState::GoingToGrill;
};

} // namespace Root::Npc::Worker::Tasks
