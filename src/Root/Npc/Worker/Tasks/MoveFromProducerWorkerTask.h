#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

namespace Root::Npc::Worker::Tasks {

enum class MoveFromProducerTaskState { GoingToProducer, WaitForProducer, GoingToTarget };

/// Empty some producers, the nearest first, and bring all of it to one place.
struct MoveFromProducerWorkerTask : WorkerTask {
    /// Producers leave the list as the worker moves on.
    std::vector<Ref<Production::Producer>> Producers;
    Ref<Production::Producer> NextProducer;
    Ref<SceneObject> Target;
    std::string ProductType;
    MoveFromProducerTaskState State = MoveFromProducerTaskState::GoingToProducer;
};

} // namespace Root::Npc::Worker::Tasks
