/*
 * Checks an item type against the stack's two permissions, which worker states set on stopping at
 * a station and WorkerController withdraws when a task ends.
 */
#include "Root/Npc/Worker/WorkerCarryController.h"

#include "Root/Common/ItemTypes.h"

namespace Root::Npc::Worker {

namespace {

// An empty permission equals no string, so it refuses every type.
bool Allows(const std::optional<std::string>& permission, std::string_view type) {
    return permission == type || permission == ItemTypes::Any;
}

} // namespace

bool WorkerCarryController::CanAddType(std::string_view type) const {
    return Allows(AllowedToAddTypes, type);
}

bool WorkerCarryController::CanFreeType(std::string_view type) const {
    return Allows(AllowedToFreeTypes, type);
}

void WorkerCarryController::DenyAll() {
    AllowedToAddTypes.reset();
    AllowedToFreeTypes.reset();
}

} // namespace Root::Npc::Worker
