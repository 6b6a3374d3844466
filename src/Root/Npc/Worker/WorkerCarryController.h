#pragma once

#include "Root/Character/EntityCarryController.h"

namespace Root::Npc::Worker {

/// The stack of a worker or a customer, whose task decides what it may take and give away.
class WorkerCarryController : public Character::EntityCarryController {
public:
    /// One item type, or "*" for any. None allows nothing.
    std::optional<std::string> AllowedToAddTypes;
    std::optional<std::string> AllowedToFreeTypes;

    bool CanAddType(std::string_view type) const override;
    bool CanFreeType(std::string_view type) const override;

    void DenyAll();
    /// The room that there would be if every type were allowed.
    int CheckCapacityWithoutTypeLimits(std::string_view type,
                                       std::optional<int> maxCount = std::nullopt) const {
        return RoomFor(type, maxCount);
    }
};

} // namespace Root::Npc::Worker
