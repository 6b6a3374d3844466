#pragma once

#include "Root/Npc/CustomerCar/States/CustomerCarState.h"

namespace Root::Npc::CustomerCar::States {

/// Stands between two tasks.
class CustomerCarIdleState : public CustomerCarState {
public:
    bool CanHandleTask(const Common::Models::EntityTask&) const override { return true; }
    void OnStep(float) override {}
};

} // namespace Root::Npc::CustomerCar::States
