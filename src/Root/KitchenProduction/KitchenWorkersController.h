#pragma once

#include "Root/KitchenProduction/KitchenWorkerWorkspace.h"
#include "Root/Npc/Worker/BaseWorkersController.h"

namespace Root::KitchenProduction {

/// Workers who do nothing but run the kitchen.
class KitchenWorkersController : public Npc::Worker::BaseWorkersController {
public:
    Ref<KitchenController> kitchenController;

private:
    WorkspaceList CreateWorkspaces() override {
        return {std::make_shared<KitchenWorkerWorkspace>(kitchenController)};
    }
};

} // namespace Root::KitchenProduction
