#pragma once

#include "Root/Npc/Customer/Tasks/CustomerTask.h"

namespace Root::Npc::Customer::Tasks {

/// Walk back to the car.
struct CustomerGoToExitTask : CustomerTask {
    /// Also counts the passenger back into its car.
    void Complete() override;
};

} // namespace Root::Npc::Customer::Tasks
