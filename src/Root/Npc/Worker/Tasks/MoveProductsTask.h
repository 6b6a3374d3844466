#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

#include <optional>

namespace Root::Npc::Worker::Tasks {

/// Load at some producers, unload at others, and throw the rest away. The first of each list is the current
/// one.
struct MoveProductsTask : WorkerTask {
    enum class TaskState { GoingToLoading, WaitForLoading, GoingToUnloading, WaitForUnloading, GoingToTrash };

    std::vector<Ref<Production::Producer>> LoadingTargets;
    std::vector<Ref<Production::Producer>> UnloadingTargets;
    std::vector<Ref<Production::TrashController>> Trashes;
    TaskState State = TaskState::GoingToLoading;
    std::string ProductType;
    std::optional<int> MaxProductsCount;
    /// Stay at a target that is empty, or full, rather than go on to the next.
    bool WaitForFullLoad = false;
    bool WaitForFullUnload = false;
};

} // namespace Root::Npc::Worker::Tasks
