#pragma once

#include "Root/Npc/Worker/BaseWorkersController.h"
#include "Root/ShopProduction/Store/Models/WorkerWorkspaces/ProductsWarehouseWorkerWorkspace.h"

namespace Root::ShopProduction::Store {

/// The workers who restock the shop's tables.
class ShopWorkersController : public Npc::Worker::BaseWorkersController {
public:
    Ref<Production::WarehouseManufacturerController> productsWarehouse;
    std::vector<Ref<ProductTableController>> tables;
    /// Boxes that no table needs go into the first.
    std::vector<Ref<Production::TrashController>> trashes;

private:
    WorkspaceList CreateWorkspaces() override {
        using Models::WorkerWorkspaces::ProductsWarehouseWorkerWorkspace;
        return {std::make_shared<ProductsWarehouseWorkerWorkspace>(productsWarehouse, tables, trashes)};
    }
};

} // namespace Root::ShopProduction::Store
