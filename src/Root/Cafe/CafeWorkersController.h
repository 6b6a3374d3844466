/*
 * Gives the cafe's workers three sources of work, one workspace each for the kitchen, the toilets
 * and the tables.
 */
#pragma once

#include "Root/Cafe/CafeTablesWorkerWorkspace.h"
#include "Root/KitchenProduction/KitchenWorkerWorkspace.h"
#include "Root/Npc/Worker/BaseWorkersController.h"
#include "Root/ToiletProduction/ToiletWorkerWorkspace.h"

namespace Root::Cafe {

/// The cafe's workers, who also run the kitchen and clean the toilets.
class CafeWorkersController : public Npc::Worker::BaseWorkersController {
public:
    Ref<KitchenProduction::KitchenController> kitchenController;
    Ref<ToiletProduction::ToiletController> toiletController;
    Ref<CafeZoneController> cafeZoneController;

private:
    // The references are handed over as they are at the time of this call, so all three fields
    // must be set by then; a later change would not reach the tables' workspace.
    WorkspaceList CreateWorkspaces() override {
        return {std::make_shared<KitchenProduction::KitchenWorkerWorkspace>(kitchenController),
                std::make_shared<ToiletProduction::ToiletWorkerWorkspace>(toiletController),
                std::make_shared<CafeTablesWorkerWorkspace>(cafeZoneController)};
    }
};

} // namespace Root::Cafe
