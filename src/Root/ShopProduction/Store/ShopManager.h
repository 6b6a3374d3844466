#pragma once

namespace Root::ShopProduction::Store {

class ShopController;

class ShopManager {
public:
    /// Also an inactive one. Throws `InvalidOperationError` when the scene has none of that id.
    static ShopController& FindShop(int id);
};

} // namespace Root::ShopProduction::Store
