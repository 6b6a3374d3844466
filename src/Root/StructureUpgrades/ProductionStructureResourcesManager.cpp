/*
 * Turns an icon into its picture, loading it by name at the first request and answering later ones
 * from a cache.
 */
#include "Root/StructureUpgrades/ProductionStructureResourcesManager.h"

namespace Root::StructureUpgrades {
namespace {

/// In the order of ProductionStructureUpdateIcon.
constexpr std::array IconNames{"JustUpdate",    "Plus",    "Employee",    "Expand",
                               "GasPump",       "GasTank", "ToiletArea",  "ToiletRoom",
                               "ShopArea",      "Parking", "Warehouse",   "Cashier",
                               "ProductsTable", "Grill",   "BoxingTable", "DeliveryTable"};

struct State {
    std::map<ProductionStructureUpdateIcon, Picture> IconsCache;
};

} // namespace

Picture ProductionStructureResourcesManager::GetIcon(ProductionStructureUpdateIcon icon) {
    const auto [entry, isNew] = Slot<State>().IconsCache.try_emplace(icon);
    // Grill is number 13 and gives "BuyPoint/Update-Grill". An empty result stays in the cache
    // too, so a missing resource is looked up once.
    if (isNew)
        entry->second = Picture::Load(fmt::format("BuyPoint/Update-{}", IconNames.at(std::size_t(icon))));
    return entry->second;
}

} // namespace Root::StructureUpgrades
