/*
 * Gives the workers of the pumps a single workspace, built on the pump manager held here, so that
 * their errands come from the cars at its pumps.
 */
#pragma once

#include "Root/GasProduction/QuorrelWorkerWorkspace.h"
#include "Root/Npc/Worker/BaseWorkersController.h"

namespace Root::GasProduction {

/// The workers who man the pumps.
class QuorrelWorkersController : public Npc::Worker::BaseWorkersController {
public:
    Ref<GasPumpManagementController> gasPumpManagementController;

private:
    WorkspaceList CreateWorkspaces() override {
        return {std::make_shared<QuorrelWorkerWorkspace>(gasPumpManagementController)};
    }
};

} // namespace Root::GasProduction
