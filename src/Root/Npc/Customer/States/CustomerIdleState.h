#pragma once

#include "Root/Npc/Common/States/EntityIdleState.h"

namespace Root::Npc::Customer::States {

/// Stands between two tasks.
class CustomerIdleState : public Common::States::EntityIdleState {};

} // namespace Root::Npc::Customer::States
