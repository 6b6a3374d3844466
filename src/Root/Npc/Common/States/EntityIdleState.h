/*
 * Accepts whatever task it is asked about, and leaves the entity as it is on each step.
 */
#pragma once

#include "Root/Npc/Common/States/EntityState.h"

namespace Root::Npc::Common::States {

/// Stands still.
class EntityIdleState : public EntityState {
public:
    bool CanHandleTask(const Models::EntityTask&) const override { return true; }
    void OnStep(float) override {}
};

} // namespace Root::Npc::Common::States
