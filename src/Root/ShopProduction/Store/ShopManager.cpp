/*
 * Finds a shop by its id with a scan over the scene's shops; if two share an id, the first one
 * found is returned.
 */
#include "Root/ShopProduction/Store/ShopManager.h"

#include "Root/ShopProduction/Store/ShopController.h"

namespace Root::ShopProduction::Store {

ShopController& ShopManager::FindShop(int id) {
    for (ShopController* shop : Scenes::FindAll<ShopController>(Inactive::Include))
        if (shop->id == id)
            return *shop;
    throw InvalidOperationError(fmt::format("Shop <{}> not found in the scene", id));
}

} // namespace Root::ShopProduction::Store
