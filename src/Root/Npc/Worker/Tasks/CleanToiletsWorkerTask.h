#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

namespace Root::ToiletProduction {
class ToiletStallController;
}

namespace Root::Npc::Worker::Tasks {

/// Take the trash out of dirty stalls, and to a bin.
struct CleanToiletsWorkerTask : WorkerTask {
    enum class TaskState { GoingToTarget, WaitForTarget, GoingToTrash };

    /// Stalls leave the list as the worker moves on.
    std::vector<Ref<ToiletProduction::ToiletStallController>> ToiletStalls;
    Ref<ToiletProduction::ToiletStallController> CurrentToiletStall;
    Ref<Production::TrashController> Trash;
    TaskState State = TaskState::GoingToTarget;
};

} // namespace Root::Npc::Worker::Tasks
