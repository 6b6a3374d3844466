#pragma once

#include "Content/Templates/Structure.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ShopProduction/Store/ShopWorkersController.h"

namespace Content::Templates {

struct Shop {
    /// Along both X and Z.
    static constexpr float Size = 12;

    Root::ShopProduction::Store::ShopController& zone;
    /// Knows the warehouse and the tables, the first to be bought first.
    Root::ShopProduction::Store::ShopWorkersController& workers;
};

/// The structure "shop-area" with its till, warehouse, four tables and worker, in a building whose south-east
/// corner is at (x, z) and which is sold outside its door on the east.
Shop AddShop(SceneObject& parent, Vec2 southEast, Setting setting);

} // namespace Content::Templates
