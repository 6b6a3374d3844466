/*
 * Keeps the workers who can take at least one more item of the type, leaving out those not yet
 * started.
 */
#include "Root/Npc/Worker/Workspaces/WorkerWorkspace.h"

#include "Root/Npc/Worker/WorkerController.h"

namespace Root::Npc::Worker::Workspaces {

WorkerWorkspace::Workers WorkerWorkspace::WithRoomFor(const Workers& workers, std::string_view itemType) {
    return Filtered(workers, [&](const auto& worker) { return worker->RoomFor(itemType) > 0; });
}

} // namespace Root::Npc::Worker::Workspaces
