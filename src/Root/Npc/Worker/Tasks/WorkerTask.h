#pragma once

#include "Root/Npc/Common/Models/EntityTask.h"

namespace Root::Production {
class Producer;
class TrashController;
} // namespace Root::Production

namespace Root::Npc::Worker::Tasks {

/// A job that a workspace hands to a worker.
struct WorkerTask : Common::Models::EntityTask {};

} // namespace Root::Npc::Worker::Tasks
